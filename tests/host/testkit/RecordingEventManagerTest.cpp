// The recording event manager and the host switches.

#include "vesk/testkit/RecordingEventManager.h"
#include "vesk/api/Assert.h"
#include "vesk/api/Events.h"
#include "vesk/api/IOUtil.h"
#include "vesk/parasolid_bridge/ParasolidBridgeSession.h"
#include "vesk/testkit/HostSwitches.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vesk;
using Json = TestkitJson;

TEST(RecordingEventManagerTest, RecordsEveryKindAsPlainData) {
  RecordingEventManager events;
  {
    // The event dies at the end of this block while its record is read much later, so a record
    // must hold its own copies and no pointer to the event.
    auto filter = std::make_unique<FilterEvent>();
    filter->SetReporter(ComponentRoleEnum::Producer);
    filter->SetSeverity(EventSeverityEnum::Information);
    filter->SetInvisibleObjectsFilteredInProducer(true);
    events.AddEvent(filter.get());
  } // the reporter deletes its events; the records stay
  {
    FileWarningEvent warning(ComponentRoleEnum::Producer,
                             UTF16String("ref.dgn - has protected model: A"),
                             FileErrorCodeEnum::RightsNotGranted);
    events.AddEvent(&warning);
    GeneralWarningEvent general(ComponentRoleEnum::Producer,
                                "surface is skipped.");
    events.AddEvent(&general);
    GeneralException error("no body");
    // The role of an exception record comes from the reporter set on the exception. The file
    // exception below gets none, and its record has no role.
    error.SetReporter(ComponentRoleEnum::Producer);
    ExceptionEvent caught(ExceptionEventTypeEnum::Recoverable, error);
    events.AddExceptionEvent(&caught);
    FileException missing(UTF16String("gone.dgn"),
                          FileErrorCodeEnum::FileNotFound);
    ExceptionEvent caughtFile(ExceptionEventTypeEnum::Fatal, missing);
    events.AddExceptionEvent(&caughtFile);
  }
  // A null event is accepted and leaves no record, so the count below stays at five: one filter
  // event, two warnings and two exceptions.
  events.AddEvent(nullptr);

  const auto records = events.Records();
  // Fatal, because the checks below index up to record 4.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(events.NumberOfEvents(), 5u); // the base keeps its copies too

  EXPECT_EQ(records[0].kind, "FilterEvent");
  // Records hold enums as plain numbers: Producer is 2 and Information is 3.
  EXPECT_EQ(records[0].role, 2);
  EXPECT_EQ(records[0].severity, 3);
  EXPECT_EQ(records[0].invisibleObjectsFilteredInProducer, true);

  EXPECT_EQ(records[1].kind, "FileWarning");
  EXPECT_EQ(records[1].file, "ref.dgn - has protected model: A");
  EXPECT_EQ(records[1].code, 10);

  EXPECT_EQ(records[2].kind, "GeneralWarning");
  EXPECT_EQ(records[2].text, "surface is skipped.");
  // An empty optional tells "has no code" apart from a code of 0.
  EXPECT_FALSE(records[2].code.has_value());

  EXPECT_EQ(records[3].kind, "ExceptionEvent");
  EXPECT_EQ(records[3].role, 2);
  EXPECT_EQ(records[3].text, "no body");
  // Recoverable is 0, so a present 0 is a real answer here.
  EXPECT_EQ(records[3].exceptionType, 0);
  EXPECT_EQ(records[3].exceptionKind, "GeneralException");

  EXPECT_EQ(records[4].exceptionKind, "FileException");
  EXPECT_EQ(records[4].file, "gone.dgn");
  EXPECT_EQ(records[4].code, 1);
  EXPECT_FALSE(records[4].role.has_value());

  EXPECT_EQ(events.CountOf("ExceptionEvent"), 2u);
  // The text comparison pins the key order and shows that the unset code is left out.
  EXPECT_EQ(
      events.ToJson()[2].dump(),
      R"({"kind":"GeneralWarning","role":2,"severity":2,"text":"surface is skipped."})");
  EXPECT_TRUE(events.ToJson()[4]["role"].is_null());

  events.ClearRecords();
  EXPECT_TRUE(events.Records().empty());
}

TEST(HostSwitchesTest, ModuleFolderOverrideLastsForItsScope) {
  // Read before the override, to compare with once the scope has ended.
  const UTF8String before = IOUtil::ModuleBase("vesk_host_testkit");
  {
    HostSwitches::ScopedModuleFolder folder("/opt/fake/bin");
    // The override answers for a module other than the one asked above, so it is not tied to one
    // module name.
    EXPECT_EQ(IOUtil::ModuleBase("vesk_dgn_producer"), "/opt/fake/bin");
  }
  EXPECT_EQ(IOUtil::ModuleBase("vesk_host_testkit"), before);
  // Without this, the check before it would also pass if the override had stayed in force and
  // happened to equal the real folder.
  EXPECT_NE(before, "/opt/fake/bin");
}

TEST(HostSwitchesTest, AssertAndParasolidSwitchesAreRestored) {
  const bool assertBefore = AssertOption::IsAssertEnabled();
  {
    HostSwitches::ScopedAssertEnabled on(true);
    EXPECT_TRUE(AssertOption::IsAssertEnabled());
    {
      // Nested scopes must put back the value they found, which is true here, and not a fixed
      // default.
      HostSwitches::ScopedAssertEnabled off(false);
      EXPECT_FALSE(AssertOption::IsAssertEnabled());
    }
    EXPECT_TRUE(AssertOption::IsAssertEnabled());
  }
  EXPECT_EQ(AssertOption::IsAssertEnabled(), assertBefore);

  HostSwitches::SetParasolidStartFails(true);
  EXPECT_FALSE(ParasolidBridgeSession::Start());
  // This switch is a plain setter with no scope to undo it. Left on, it would make later starts in
  // the same process fail.
  HostSwitches::SetParasolidStartFails(false);
  EXPECT_TRUE(ParasolidBridgeSession::Start());
  // Pairs with the one start that succeeded.
  ParasolidBridgeSession::Stop();
}

} // namespace
