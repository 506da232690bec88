// BeginProcess, EndProcess, Load, Dispose and RootObjectId as a host sees them.

#include "ProducerTestSupport.h"

#include "vesk/api/Variant.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IUniverse.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/testkit/HostSwitches.h"
#include "vesk/testkit/RecordingEventManager.h"

#include <stdexcept>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using standin::testing::ScopedFile;

namespace {

const char *const IsFromDGN = "15E1920B-80DF-4299-AF3A-C287C5360AC0";

std::vector<std::pair<std::string, bool>>
universeProperties(IProducer &producer) {
  std::vector<std::pair<std::string, bool>> listed;
  const IUniverse *universe = producer.LoadUniverse();
  for (unsigned i = 0; i < universe->NumberOfUniverseProperties(); ++i) {
    UTF8String name;
    Variant value;
    universe->UniversePropertyAt(i, name, value);
    listed.emplace_back(name.Str(), value.AsBool());
  }
  return listed;
}

TEST(BeginProcess, SendsTheFilterEventBeforeAFailedOpenThrows) {
  RecordingEventManager events;
  DGNProducer producer(UTF16String("C:\\p\\nowhere.dgn"), nullptr);
  FileException exception = ExpectFileException(producer, &events);
  EXPECT_EQ(static_cast<int>(exception.ErrorCode()), 1);

  std::vector<RecordedEvent> records = events.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "FilterEvent");
  EXPECT_EQ(records[0].role, 2);
  EXPECT_EQ(records[0].severity, 3);
  EXPECT_EQ(records[0].invisibleObjectsFilteredInProducer, true);
}

TEST(BeginProcess, RegistersTheRootFileObjectLast) {
  ScopedFile file(SiteFile());
  DGNProducer producer(UTF16String(file.Path()), nullptr);
  EXPECT_THROW(producer.RootObjectId(), GeneralException);

  producer.BeginProcess(IdSet(), nullptr, nullptr);
  RootId root = producer.RootObjectId();
  EXPECT_EQ(root.Id(), "site.dgn");
  IObject *object = producer.Load(root.Id());
  ASSERT_NE(object, nullptr);
  auto *fileObject = dynamic_cast<IFile *>(object);
  ASSERT_NE(fileObject, nullptr);
  EXPECT_TRUE(fileObject->IsRootFile());
  EXPECT_EQ(object->Label(), UTF16String("site"));
  UTF16String fullPath;
  EXPECT_EQ(fileObject->FullPath(fullPath), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(fullPath, UTF16String(file.Path()));
  EXPECT_THROW(fileObject->Child(fileObject->NumberOfChildren()),
               std::out_of_range);
}

TEST(BeginProcess, RootObjectIdWithoutARunThrowsWithoutAReporter) {
  DGNProducer producer(UTF16String("C:\\p\\site.dgn"), nullptr);
  try {
    producer.RootObjectId();
    FAIL() << "expected GeneralException";
  } catch (const GeneralException &exception) {
    EXPECT_EQ(exception.Message(), "Could not find the root object id.");
    EXPECT_FALSE(exception.HasReporter());
  }
}

TEST(BeginProcess, ReadsTheRequestedIds) {
  struct Case {
    std::vector<UTF8String> ids;
    std::vector<std::pair<std::string, bool>> universe;
  };
  const UTF8String modelInfo =
      ExtensionDataTypeIdDefinition::DGNModelInfoTypeId();
  const std::vector<Case> cases = {
      {{}, {}},
      {{"unrelated"}, {}},
      {{modelInfo, IsFromDGN}, {{"IsFromDGN", true}}},
      {{IsFromDGN, modelInfo}, {{"IsFromDGN", true}}},
      {{IsFromDGN, IsFromDGN}, {{"IsFromDGN", true}, {"IsFromDGN", true}}},
  };
  for (const Case &c : cases) {
    ScopedFile file(SiteFile());
    DGNProducer producer(UTF16String(file.Path()), nullptr);
    IdSet ids;
    for (const UTF8String &id : c.ids)
      ids.AddWithoutUniquenessCheck(id);
    producer.BeginProcess(ids, nullptr, nullptr);
    EXPECT_EQ(universeProperties(producer), c.universe);
  }
}

TEST(BeginProcess, ANullEventManagerStillProduces) {
  ScopedFile file(SiteFile());
  DGNProducer producer(UTF16String(file.Path()), nullptr);
  producer.BeginProcess(IdSet(), nullptr, nullptr);
  EXPECT_NE(producer.Load("site.dgn"), nullptr);
}

TEST(BeginProcess, AFailedParasolidStartThrowsWithoutAReporter) {
  ScopedFile file(SiteFile());
  HostSwitches::ScopedParasolidStartFailure failing;
  DGNProducer producer(UTF16String(file.Path()), nullptr);
  try {
    producer.BeginProcess(IdSet(), nullptr, nullptr);
    FAIL() << "expected GeneralException";
  } catch (const GeneralException &exception) {
    EXPECT_EQ(exception.Message(), "Fail starting the parasolid session.");
    EXPECT_FALSE(exception.HasReporter());
  }
  EXPECT_THROW(producer.RootObjectId(), GeneralException);
}

TEST(BeginProcess, ASecondRunSendsTheEventAgainAndRenamesTheRoot) {
  ScopedFile file(SiteFile());
  RecordingEventManager events;
  DGNProducer producer(UTF16String(file.Path()), nullptr);
  IdSet ids;
  ids.AddWithoutUniquenessCheck(IsFromDGN);
  producer.BeginProcess(ids, nullptr, &events);
  IObject *first = producer.Load("site.dgn");
  producer.BeginProcess(ids, nullptr, &events);
  EXPECT_EQ(events.CountOf("FilterEvent"), 2u);
  EXPECT_EQ(universeProperties(producer).size(), 2u);
  IObject *second = producer.Load(producer.RootObjectId().Id());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first) << "the root id names the new file object";
}

TEST(EndProcess, EmptiesTheRegistryAndALaterRunOpensAgain) {
  ScopedFile file(SiteFile());
  DGNProducer producer(UTF16String(file.Path()), nullptr);
  producer.EndProcess(); // before any open: nothing

  producer.BeginProcess(IdSet(), nullptr, nullptr);
  ASSERT_NE(producer.Load("site.dgn"), nullptr);
  producer.EndProcess();
  EXPECT_EQ(producer.Load("site.dgn"), nullptr);
  producer.EndProcess(); // twice: nothing

  producer.BeginProcess(IdSet(), nullptr, nullptr);
  EXPECT_NE(producer.Load("site.dgn"), nullptr);
}

TEST(EndProcess, AReopenAfterTheFileWasReplacedReadsTheNewFile) {
  const wchar_t *path = L"C:\\p\\changing.dgn";
  DGNProducer producer(UTF16String(path), nullptr);
  {
    ScopedFile file(SiteFile(path));
    producer.BeginProcess(IdSet(), nullptr, nullptr);
    producer.EndProcess();
  }
  ScopedFile broken(SiteFile(path).LoadStatus(0x13014));
  FileException exception = ExpectFileException(producer);
  EXPECT_EQ(static_cast<int>(exception.ErrorCode()), 4);
}

TEST(LoadAndDispose, AnswerTheRegistry) {
  ScopedFile file(SiteFile());
  DGNProducer producer(UTF16String(file.Path()), nullptr);
  EXPECT_EQ(producer.Load("site.dgn"), nullptr);
  producer.Dispose("unknown"); // an unknown id leaves the registry as it is
  producer.BeginProcess(IdSet(), nullptr, nullptr);
  producer.Dispose("site.dgn");
  EXPECT_EQ(producer.Load("site.dgn"), nullptr);
}

TEST(Producer, ConstantAnswers) {
  DGNProducer producer(UTF16String("C:\\p\\site.dgn"), nullptr);
  EXPECT_EQ(producer.WorkdataForAnalytics(), nullptr);
  ASSERT_NE(producer.LoadUniverse(), nullptr);
  EXPECT_EQ(producer.LoadUniverse()->NumberOfUniverseProperties(), 0u);
  producer.WorkflowId("anything");
  EXPECT_EQ(producer.Load("anything"), nullptr);
}

} // namespace
