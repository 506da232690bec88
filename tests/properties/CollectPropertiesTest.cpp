// The whole collection of an element's properties, the attachment table, and
// the properties that owners receive: the segments of merged curves in civil
// files.

#include "DesignTestSupport.h"
#include "PropertyTestSupport.h"

#include "geometry/DGNCurve.h"
#include "model/DGNPart.h"
#include "model/DGNUniverse.h"
#include "properties/DGNPropertyUtilAttachment.h"
#include "properties/DGNPropertyUtilCollect.h"
#include "properties/DGNPropertyUtilIds.h"

#include "vesk/api/PropertyDatabase.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatform/DgnModel.h"
#include "ECObjects/ECInstance.h"

#include <string>

using namespace Vesk;
using namespace Vesk::testing;
using namespace ECObjects;

namespace {

using Strings = std::vector<std::string>;

ECClass &NoteClass() {
  static ECClass *note = [] {
    ECClass *made = nullptr;
    ECSchema::CreateSchema(L"Notes").CreateClass(made, L"Note");
    PrimitiveECProperty *text = nullptr;
    made->CreatePrimitiveProperty(text, L"Text", PRIMITIVETYPE_String);
    return made;
  }();
  return *note;
}

IECInstancePtr Note(const wchar_t *id, const wchar_t *text) {
  StandaloneECInstancePtr note = StandaloneECInstance::Create(NoteClass());
  note->SetInstanceId(id);
  note->SetValue(L"Text", ECValue(text));
  return note;
}

TEST(CollectElementProperties, ECInstancesThenFragmentsThenLinkages) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Line(5, {0, 0, 0}, {1, 0, 0})
      .Linkage(7, {1, 2})
      .Xml(1, 2, std::wstring(L"urn:n"), L"<N a=\"1\"/>")
      .EC(Note(L"n", L"hello"));
  DGNProducerOptions options;
  LinkageIDContainer ids;
  ids.Add(7);
  options.SetRequestedLinkageIDs(ids);
  OpenedDesign design(file, &options);
  const std::uint32_t n = DGNPropertyUtil::PropertyIdCounter;
  auto number = [&](std::uint32_t i) { return "P_" + std::to_string(n + i); };
  Properties properties =
      Owned(DGNPropertyUtil::CollectElementProperties("P", design.Element(5)));
  EXPECT_EQ(Ids(properties), (Strings{"P", "P_n_Note", number(1), number(2),
                                      number(3), "PLinkage_7_00"}));
  EXPECT_EQ(Labels(properties), (Strings{"Element ID", "Note", "AppID",
                                         "AppType", "urn:n", "Linkage_7_0"}));
}

TEST(CollectElementProperties, NothingForAnEmptyHandleOrAnElementWithIdZero) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Line(5, {0, 0, 0}, {1, 0, 0})
      .EC(Note(L"n", L"x"))
      .Linkage(7, {1, 2});
  OpenedDesign design(file);
  EXPECT_TRUE(DGNPropertyUtil::CollectElementProperties(
                  "P", Bentley::DgnPlatform::ElementHandle())
                  .empty());
  Bentley::DgnPlatform::ElementHandle piece = design.Element(5);
  piece.GetElementP()->SetElementId(
      0); // a piece of its own, not a stored element
  EXPECT_TRUE(DGNPropertyUtil::CollectElementProperties("P", piece).empty());
}

TEST(MakeAttachmentTable, FiveTextsDescribeTheAttachment) {
  build::FileBuilder referenced = DesignFile(L"C:\\p\\pipe.dgn");
  referenced.Model(0, L"Pipes");
  standin::testing::ScopedFile other(referenced);
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Attachment(60, L"C:\\p\\pipe.dgn", L"Pipes")
      .LogicalName(L"pipe")
      .Description(L"the pipes")
      .AttachFileName(L"pipe.dgn")
      .NestDepth(2);
  OpenedDesign design(file);
  Bentley::DgnPlatform::DgnAttachmentArray *attachments =
      design.Model()->GetDgnAttachmentsP();
  ASSERT_NE(attachments, nullptr);
  ASSERT_EQ(attachments->size(), 1u);
  const std::string id =
      "I_" + std::to_string(DGNPropertyUtil::PropertyIdCounter + 1);
  std::unique_ptr<PropertyTable> table(
      DGNPropertyUtil::MakeAttachmentTable("I", (*attachments)[0]));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Id().Str(), id);
  EXPECT_EQ(table->Label().ToUTF8().Str(), "Attachment");
  EXPECT_EQ(Columns(*table),
            (Strings{"Nesting Depth", "Logical Name", "Description",
                     "Model Name", "File Name"}));
  EXPECT_EQ(Row(*table),
            (Strings{"2", "pipe", "the pipes", "Pipes", "pipe.dgn"}));
  EXPECT_EQ(DGNPropertyUtil::MakeAttachmentTable("I", nullptr), nullptr);
}

// --- Owners ------------------------------------------------------------------------

/// A run over a 2D model of two lines of one symbology, which the default
/// options merge into one curve; a civil file when \p civil.
class MergedRun {
public:
  explicit MergedRun(bool civil)
      : registered(File(civil)),
        producer(UTF16String("C:\\p\\m.dgn"), &options) {
    producer.BeginProcess(IdSet(), nullptr, &events);
    auto *part = dynamic_cast<DGNPart *>(producer.Load("m.dgn_0"));
    EXPECT_NE(part, nullptr);
    for (std::size_t i = 0; part != nullptr && i < part->NumberOfChildren();
         ++i)
      if (auto *found =
              dynamic_cast<DGNCurve *>(producer.Load(part->Child(i).Id())))
        curve = found;
    EXPECT_NE(curve, nullptr);
  }
  ~MergedRun() { producer.EndProcess(); }

  static build::FileBuilder File(bool civil) {
    build::FileBuilder file = DesignFile(L"C:\\p\\m.dgn");
    if (civil)
      file.Schema(L"Bentley_Civil__Model_Geometry.01.00");
    build::ModelBuilder &m =
        file.Model(0, L"Plan").Is3d(false).TreatAs3d(false);
    m.Line(10, {0, 0, 0}, {10, 0, 0}).EC(Note(L"a", L"first"));
    m.Line(11, {0, 5, 0}, {10, 5, 0}).EC(Note(L"b", L"second"));
    return file;
  }

  standin::testing::ScopedFile registered;
  RecordingEventManager events;
  DGNProducerOptions options;
  DGNProducerImpl producer;
  DGNCurve *curve = nullptr;
};

TEST(SegmentProperties, EachSegmentOfAMergedCurveHasIdsOfItsOwn) {
  MergedRun run(true);
  ASSERT_NE(run.curve, nullptr);
  const std::string c = run.curve->Id().Str();
  const Strings expected = {c + "_0", c + "_0_a_Note", c + "_1",
                            c + "_1_b_Note"};
  Strings listed;
  for (const UTF8String &id : run.curve->Properties())
    listed.push_back(id.Str());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(run.curve->SegmentPropertyIds().size(), 2u);
  EXPECT_EQ(run.curve->SegmentPropertyIds()[1][0].Str(), c + "_1");
  // One property object under each id, so the host tells the segments apart.
  PropertyDatabase *database = run.producer.universe->PropertyDatabase();
  for (const std::string &id : expected)
    EXPECT_EQ(database->PropertiesById(id).size(), 1u) << id;
  EXPECT_EQ(database->Size(), 4u);
}

TEST(SegmentProperties, AMergedCurveOfAFileThatIsNotCivilHasNone) {
  MergedRun run(false);
  ASSERT_NE(run.curve, nullptr);
  EXPECT_TRUE(run.curve->Properties().IsEmpty());
  EXPECT_EQ(run.producer.universe->PropertyDatabase()->Size(), 0u);
}

TEST(SegmentProperties, ARunDoesNotReuseTheCivilAnswerOfAnEarlierRunsFile) {
  // The second run's file is often made where the first one's stood; the
  // answer must still be the second file's own.
  { MergedRun civil(true); }
  MergedRun plain(false);
  ASSERT_NE(plain.curve, nullptr);
  EXPECT_TRUE(plain.curve->Properties().IsEmpty());
}

} // namespace
