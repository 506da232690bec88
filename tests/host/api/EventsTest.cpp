//===- EventsTest.cpp - Exceptions, events and the event manager ----------===//

#include "vesk/api/EventManager.h"
#include "vesk/api/Events.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/Util.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vesk;

namespace {

// Checks exceptions and events as values that are built, copied and handed to an EventManager. An
// exception carries a message and a reporter, and an ExceptionEvent takes both over from the
// exception it wraps. The manager stores its own copies, so the caller stays the owner of what it
// passes in and may delete it at once. Util::AddFileException is the short way from a file name
// and an error code to one recorded warning.
TEST(ExceptionsTest, CarryMessageReporterAndFileError) {
  GeneralException general("Could not find the root object id.");
  EXPECT_STREQ(general.what(), "Could not find the root object id.");
  EXPECT_FALSE(general.HasReporter());
  EXPECT_EQ(general.Reporter(), ComponentRoleEnum::Unknown);
  general.SetReporter(ComponentRoleEnum::Producer);
  EXPECT_TRUE(general.HasReporter());
  // The number is checked besides the name, so renumbering the enum fails here.
  EXPECT_EQ(EnumValue(general.Reporter()), 2);

  FileException file;
  file.SetFileName(UTF16String("C:\\p\\site.dgn"));
  file.SetErrorCode(FileErrorCodeEnum::FileNotFound);
  file.SetReporter(ComponentRoleEnum::Producer);
  EXPECT_EQ(file.FileName(), UTF16String("C:\\p\\site.dgn"));
  EXPECT_EQ(file.ErrorCode(), FileException::FileErrorCodeEnum::FileNotFound);
  // No message was set: the text is put together from the file name and the number of the code, 1
  // for FileNotFound.
  EXPECT_EQ(file.Message(), "C:\\p\\site.dgn (file error 1)");
  EXPECT_STREQ(file.KindName(), "FileException");
}

TEST(ExceptionsTest, ThrownByValueAndCaughtAsTheBase) {
  try {
    FileException thrown(UTF16String("a.dgn"),
                         static_cast<FileErrorCodeEnum>(16));
    thrown.SetReporter(ComponentRoleEnum::Producer);
    throw thrown;
  } catch (const Exception &caught) {
    // Clone hands over a new object, hence the unique_ptr. The cast below succeeds only if the
    // copy kept the derived type and was not cut down to the base.
    std::unique_ptr<Exception> copy(caught.Clone());
    auto *file = dynamic_cast<FileException *>(copy.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(EnumValue(file->ErrorCode()), 16);
    EXPECT_EQ(file->Reporter(), ComponentRoleEnum::Producer);
  }
}

TEST(EventsTest, EventsCarryKindReporterSeverityAndText) {
  FilterEvent filter;
  filter.SetReporter(ComponentRoleEnum::Producer);
  filter.SetSeverity(static_cast<EventSeverityEnum>(3));
  filter.SetInvisibleObjectsFilteredInProducer(true);
  EXPECT_STREQ(filter.KindName(), "FilterEvent");
  EXPECT_EQ(filter.Severity(), EventSeverityEnum::Information);
  EXPECT_TRUE(filter.InvisibleObjectsFilteredInProducer());

  GeneralWarningEvent warning(ComponentRoleEnum::Producer,
                              "surface is skipped.");
  EXPECT_EQ(warning.Kind(), EventKindEnum::GeneralWarning);
  EXPECT_EQ(warning.Reporter(), ComponentRoleEnum::Producer);
  // The severity comes from the event's constructor; no setter was called.
  EXPECT_EQ(warning.Severity(), EventSeverityEnum::Warning);
  EXPECT_EQ(warning.Text(), "surface is skipped.");
  GeneralWarningEvent wide(ComponentRoleEnum::Producer,
                           UTF16String("wide text"));
  EXPECT_EQ(wide.Text(), "wide text");

  GeneralException restore("restore failed");
  // The reporter has to be set before the event is built from the exception, as the event is
  // expected to report the same one.
  restore.SetReporter(ComponentRoleEnum::Producer);
  ExceptionEvent exception(static_cast<ExceptionEventTypeEnum>(0), restore);
  EXPECT_EQ(exception.Type(), ExceptionEventTypeEnum::Recoverable);
  EXPECT_EQ(exception.Reporter(), ComponentRoleEnum::Producer);
  EXPECT_EQ(exception.Text(), "restore failed");
  EXPECT_STREQ(exception.GetException().KindName(), "GeneralException");
}

TEST(EventsTest, ManagerKeepsCopiesOfEventsTheCallerDeletes) {
  EventManager manager;
  // Events are added through a pointer to const, so both add functions must stay const members.
  const EventManager *borrowed = &manager;
  {
    auto *filter = new FilterEvent;
    filter->SetReporter(ComponentRoleEnum::Producer);
    filter->SetInvisibleObjectsFilteredInProducer(true);
    borrowed->AddEvent(filter);
    // Deleted before the manager is read, so a manager that kept only the pointer would be left
    // with a dangling one.
    delete filter;
  }
  {
    GeneralException caught("no body");
    // Both the event and the exception inside it end with this block, so the stored copy must hold
    // an exception of its own.
    ExceptionEvent event(ExceptionEventTypeEnum::Recoverable, caught);
    borrowed->AddExceptionEvent(&event);
  }
  // A null event is ignored, which leaves the count below at 2.
  borrowed->AddEvent(nullptr);

  ASSERT_EQ(manager.NumberOfEvents(), 2u);
  auto *filter = dynamic_cast<const FilterEvent *>(manager.EventAt(0));
  ASSERT_NE(filter, nullptr);
  EXPECT_TRUE(filter->InvisibleObjectsFilteredInProducer());
  EXPECT_EQ(filter->Reporter(), ComponentRoleEnum::Producer);
  auto *exception = dynamic_cast<const ExceptionEvent *>(manager.EventAt(1));
  ASSERT_NE(exception, nullptr);
  EXPECT_EQ(exception->GetException().Message(), "no body");
  EXPECT_EQ(manager.EventAt(2), nullptr);
}

TEST(EventsTest, AddFileExceptionRecordsOneWarningAndAcceptsNoManager) {
  // With a null manager the call must simply return; there is nowhere to record the warning.
  Util::AddFileException(nullptr, ComponentRoleEnum::Producer,
                         UTF16String("x.dgn"), FileErrorCodeEnum::NoContent);

  EventManager manager;
  Util::AddFileException(&manager, ComponentRoleEnum::Producer,
                         UTF16String("ref.dgn - missing this model: Default"),
                         FileErrorCodeEnum::MissingModel);
  ASSERT_EQ(manager.NumberOfEvents(), 1u);
  auto *warning = dynamic_cast<const FileWarningEvent *>(manager.EventAt(0));
  ASSERT_NE(warning, nullptr);
  // The kind name is not the class name here, unlike that of FilterEvent.
  EXPECT_STREQ(warning->KindName(), "FileWarning");
  EXPECT_EQ(warning->Reporter(), ComponentRoleEnum::Producer);
  EXPECT_EQ(warning->Severity(), EventSeverityEnum::Warning);
  EXPECT_EQ(warning->FileName(),
            UTF16String("ref.dgn - missing this model: Default"));
  EXPECT_EQ(EnumValue(warning->ErrorCode()), 7);
}

} // namespace
