// V7 files written by the project's writer, opened through the platform as
// the producer opens them: what the file holds must come out of the model,
// levels, colours, views and elements.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "DgnPlatform/DgnColorMap.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatform/PropertyContext.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformStandIn/V7Import.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Numbers.h"
#include "LoadTestSupport.h"

namespace v7load {
namespace {

namespace T = DgnV7::ElementType;
using standin::ElementData;
using standin::ElementDataPtr;
using standin::ElementKind;

constexpr double kPi = 3.14159265358979323846;

// The example file of one dimension, written, opened and filled.
class ExampleFileTest : public testing::TestWithParam<bool> {
protected:
  // Googletest skips the test body after a fatal failure here, so the tests can use the file and
  // the model without checking them again.
  void SetUp() override {
    m_description = DgnV7::ExampleFile(GetParam());
    // The encoding is kept after the file is written because its locations give the offsets from
    // which the element ids are worked out.
    m_encoded = DgnV7::Encode(m_description);
    m_opened = Open(Write(m_dir, "example.dgn", m_encoded.bytes));
    ASSERT_EQ(m_opened.status, 0);
    m_model = m_opened.Model();
    ASSERT_NE(m_model, nullptr);
    // These lists share ownership of the records. The model may let go of a record that nothing
    // holds, so without them the pointers and references given out by Described and Named could
    // dangle.
    m_graphics = RecordsOf(m_model->GetGraphicElementsP());
    m_controls = RecordsOf(m_opened.Dictionary().GetControlElementsP());
  }

  bool Is3d() const { return GetParam(); }

  // The record of the index-th described top-level element, found by id.
  const ElementData* Described(size_t index) const {
    // An element's id is its byte offset plus one, so the design-file header at offset 0 has id 1.
    // TopLevel counts the described elements only; the header group in front of them is not
    // included.
    ElementId id = m_encoded.TopLevel(index).offset + 1;
    // Both lists are searched because some described elements, such as the shared cell definition,
    // are in the dictionary and not among the model's graphics.
    for (const auto* list : {&m_graphics, &m_controls}) {
      for (const ElementDataPtr& record : *list) {
        if (record->Id() == id)
          return record.get();
      }
    }
    return nullptr;
  }

  // Relies on ExampleElementKinds listing the elements in the order in which the example file
  // describes them, so that an index into one is an index into the other.
  const ElementData& Named(const std::string& name) const {
    std::vector<DgnV7::ExampleKind> kinds = DgnV7::ExampleElementKinds(Is3d());
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i].name == name) {
        const ElementData* record = Described(i);
        if (record != nullptr)
          return *record;
      }
    }
    // ASSERT macros need a function returning void, so the failure is only recorded and an empty
    // static record is answered. Reading a specific payload from that record can then still throw.
    ADD_FAILURE() << "no element " << name;
    static const ElementData kNone;
    return kNone;
  }

  // Declared first and therefore destroyed last: the folder with the written file is there until
  // the opened file has been let go.
  TemporaryFolder m_dir;
  DgnV7::FileDescription m_description;
  DgnV7::EncodedFile m_encoded;
  Opened m_opened;
  DgnModel* m_model = nullptr;
  std::vector<ElementDataPtr> m_graphics;
  std::vector<ElementDataPtr> m_controls;
};

TEST_P(ExampleFileTest, FileAnswersVersionAndOneDefaultModel) {
  int format = 0, major = 0, minor = 0;
  ASSERT_EQ(m_opened.file->GetVersion(format, major, minor), 0);
  EXPECT_EQ(format, int(DgnFileFormatType::V7));
  EXPECT_EQ(major, 7);
  EXPECT_EQ(minor, 0);
  // One model is listed, with id 0, which is also the id Opened::Model loads.
  ASSERT_EQ(m_opened.file->GetModelIndex().size(), 1u);
  EXPECT_EQ(m_opened.file->GetModelIndex()[0].GetModelId(), 0);
  EXPECT_STREQ(m_opened.file->GetModelIndex()[0].GetName(), L"Default");
  EXPECT_EQ(m_opened.file->GetDefaultModelId(), 0);
  EXPECT_EQ(m_opened.file->GetLastActiveModelId(), 0);
  EXPECT_EQ(m_model->Is3d(), Is3d());
  EXPECT_EQ(m_model->TreatAs3d(), Is3d());
}

TEST_P(ExampleFileTest, ModelHasTheHeaderUnitsAndOrigin) {
  const ModelInfo& info = m_model->GetModelInfo();
  EXPECT_EQ(info.GetMasterUnit().GetLabel(), L"m");
  EXPECT_EQ(info.GetMasterUnit().GetSystem(), UnitSystem::Metric);
  EXPECT_DOUBLE_EQ(info.GetMasterUnit().GetUnitsPerMeter(), 1.0);
  EXPECT_EQ(info.GetSubUnit().GetLabel(), L"mm");
  EXPECT_DOUBLE_EQ(info.GetSubUnit().GetUnitsPerMeter(), 1000.0);
  EXPECT_DOUBLE_EQ(info.GetUorPerMeter(),
                   10000.0); // 1000 mm per m, 10 storage units per mm
  DPoint3d origin = info.GetGlobalOrigin();
  // Exact comparison is right here: whole numbers of this size are held by a double without
  // rounding.
  EXPECT_EQ(origin.x, -1000000);
  EXPECT_EQ(origin.y, -2000000);
  EXPECT_EQ(origin.z, Is3d() ? -50000 : 0);
}

TEST_P(ExampleFileTest,
       LevelsOneToSixtyThreeAndTheDefaultLevelAreNamedAndDisplayed) {
  const LevelCache& levels = m_opened.file->GetLevelCache();
  // The 63 numbered levels and the default level make 64.
  ASSERT_EQ(levels.GetLevelCount(), 64u);
  for (LevelId id = 1; id <= 63; ++id) {
    LevelHandle level = levels.GetLevel(id);
    ASSERT_TRUE(level.IsValid()) << id;
    EXPECT_EQ(level.GetStatus(), 0);
    EXPECT_EQ(WString(level.GetName()), L"Level " + std::to_wstring(id));
    EXPECT_TRUE(level.GetDisplay());
    // The levels' element ids are a fixed base plus the level id, so level 5 answers base + 5. The
    // default level follows the same rule below.
    EXPECT_EQ(level.GetElementId(), standin::kV7LevelElementIdBase + id);
  }
  LevelHandle defaultLevel = levels.GetLevel(kLevelDefault);
  ASSERT_TRUE(defaultLevel.IsValid());
  EXPECT_EQ(WString(defaultLevel.GetName()), L"Default");
  EXPECT_TRUE(defaultLevel.GetDisplay());
  EXPECT_EQ(defaultLevel.GetElementId(),
            standin::kV7LevelElementIdBase + kLevelDefault);
  // Level 0 is no level of the cache, although V7 elements can be stored on it; graphic elements
  // stored there are moved to the default level, as a later test checks.
  EXPECT_FALSE(levels.GetLevel(0).IsValid());
  EXPECT_FALSE(levels.GetLevel(65).IsValid());
}

// The levels and colours a property query reports for an element and its
// components, in order.
struct ReportedSymbology : IQueryProperties {
  // Vectors and not sets, because the tests check how many times a value is reported as well as
  // which value it is.
  std::vector<LevelId> levels;
  std::vector<UInt32> colors;
  void EachLevel(EachLevelArg& arg) override {
    levels.push_back(arg.GetStoredValue());
  }
  void EachColor(EachColorArg& arg) override {
    colors.push_back(arg.GetStoredValue());
  }
};

ReportedSymbology SymbologyOf(const ElementData& record, DgnModel* model) {
  ReportedSymbology reported;
  // The handle is made from the id and the model, so the query goes through the platform's own
  // lookup and not through the record passed in.
  ElementHandle handle(record.Id(), model);
  PropertyContext::QueryElementProperties(handle, &reported);
  return reported;
}

TEST_P(ExampleFileTest,
       ComplexChainsAndShapesAreInTheirHeadersSymbologyCellsInTheirComponents) {
  for (const char* name : {"complex chain", "complex shape"}) {
    SCOPED_TRACE(name);
    const ElementData& complex = Named(name);
    const MSElement& header = *complex.Element();
    // Without this an element that lost its components would pass, since the loop below would have
    // nothing to compare.
    ASSERT_FALSE(complex.children.empty());
    for (const ElementDataPtr& component : complex.children) {
      const MSElement& el = *component->Element();
      EXPECT_EQ(el.GetLevel(), header.GetLevel());
      EXPECT_EQ(el.GetColor(), header.GetColor());
      EXPECT_EQ(el.GetWeight(), header.GetWeight());
      EXPECT_EQ(el.GetStyle(), header.GetStyle());
    }
    ReportedSymbology reported = SymbologyOf(complex, m_model);
    // One report is expected for the header and one for each component. The chain has two
    // components, so the colours must be 7, 7, 7.
    EXPECT_EQ(reported.colors, std::vector<UInt32>(complex.children.size() + 1,
                                                   header.GetColor()));
    EXPECT_EQ(reported.levels, std::vector<LevelId>(complex.children.size() + 1,
                                                    header.GetLevel()));
  }
  // The example chain's components are stored in colours 4 and 2, not the
  // header's 7: the test above would not see a component's own colour.
  EXPECT_EQ(Named("complex chain").Element()->GetColor(), 7u);
  const ElementData& cell = Named("cell");
  std::vector<DgnV7::ExampleKind> kinds = DgnV7::ExampleElementKinds(Is3d());
  const DgnV7::ElementDescription* described = nullptr;
  // Keeps the pointer found so far and replaces it only on a match. It points into `kinds`, which
  // therefore has to stay unchanged while it is used.
  for (const DgnV7::ExampleKind& kind : kinds)
    described = kind.name == "cell" ? &kind.element : described;
  ASSERT_NE(described, nullptr);
  ASSERT_EQ(cell.children.size(), described->components.size());
  for (size_t i = 0; i < cell.children.size(); ++i)
    EXPECT_EQ(int(cell.children[i]->Element()->GetColor()),
              described->components[i].color)
        << i;
}

TEST_P(ExampleFileTest, ColoursComeFromTheColourTable) {
  // The example table follows a formula: red is the index, green is 255 less the index, blue is
  // seven times the index with only the low byte kept. For index 83 that is 83, 172 and 581 - 512
  // = 69. The first and last indexes are included to catch a table shifted by one.
  for (UInt32 index : {0u, 1u, 83u, 254u, 255u}) {
    IntColorDef color{};
    ASSERT_EQ(DgnColorMap::ExtractElementColorInfo(&color, nullptr, nullptr,
                                                   nullptr, nullptr, index,
                                                   m_opened.file.get()),
              SUCCESS);
    EXPECT_EQ(color.red, index) << index;
    EXPECT_EQ(color.green, 255 - index) << index;
    EXPECT_EQ(color.blue, Byte(index * 7)) << index;
  }
}

TEST_P(ExampleFileTest, TheEightHeaderViewsAreTheActiveViewGroup) {
  ViewGroupPtr group;
  // The group is asked of the file, while each view has to lead back to the very model the fixture
  // loaded, which the pointer comparison in the loop checks.
  ASSERT_EQ(ViewGroup::FindActiveViewGroup(group, *m_opened.file), SUCCESS);
  ASSERT_EQ(group->GetViewCount(), 8);
  EXPECT_EQ(group->GetElementId(), 1u); // the design-file header's id
  int first = -1;
  ASSERT_EQ(group->FindFirstOpenView(first), SUCCESS);
  EXPECT_EQ(first, 0);
  for (int i = 0; i < 8; ++i) {
    ViewInfo& view = group->GetViewInfo(i);
    // Only view 0 is open in the example file, yet the closed views must answer the same geometry
    // as the open one.
    EXPECT_EQ(view.IsOpen(), i == 0) << i;
    EXPECT_EQ(view.GetRootModelId(), 0);
    EXPECT_EQ(view.GetRootModelP(), m_model);
    const ViewGeomInfo& geom = view.GetGeomInfo();
    EXPECT_FALSE(geom.IsCameraOn());
    EXPECT_TRUE(geom.GetRotation().IsIdentity());
    EXPECT_EQ(geom.GetDelta().x, 1000000);
    EXPECT_EQ(geom.GetCenter().x,
              500000); // the stored corner (0, 0) plus half the extent
    EXPECT_EQ(geom.GetOrigin().y, 0);
  }
}

TEST_P(ExampleFileTest, GraphicElementsAreInTheModelAndTheRestInTheDictionary) {
  std::vector<DgnV7::ExampleKind> kinds = DgnV7::ExampleElementKinds(Is3d());
  size_t graphic = 0,
         control = 3; // the design-file header group is in the dictionary
  for (size_t i = 0; i < kinds.size(); ++i) {
    int type = kinds[i].element.type;
    // These three types go to the dictionary and everything else to the model. The rule is stated
    // here independently of the import, so the test does not take the record's own flag as its
    // expectation.
    bool isGraphic = type != T::kGroupData && type != T::kApplication &&
                     type != T::kSharedCellDefinition;
    (isGraphic ? graphic : control) += 1;
    const ElementData* record = Described(i);
    ASSERT_NE(record, nullptr) << kinds[i].name;
    EXPECT_EQ(record->Element()->IsGraphic(), isGraphic) << kinds[i].name;
  }
  // The loop has shown that each described element is found; the totals show that there is nothing
  // besides them in either list.
  EXPECT_EQ(m_graphics.size(), graphic);
  EXPECT_EQ(m_controls.size(), control);
  // Components are not counted, even when all sections are asked for: the count equals that of the
  // top-level graphic elements.
  EXPECT_EQ(m_model->GetElementCount(DgnModelSections::All), graphic);
  const int headerTypes[] = {T::kDesignFileHeader, T::kDigitizerSetup,
                             T::kLevelSymbology};
  // The header group has to come first in the dictionary and in file order. Its ids follow the
  // same offset-plus-one rule, taken from the first three locations.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m_controls[i]->Element()->GetType(), headerTypes[i]);
    EXPECT_EQ(m_controls[i]->kind, ElementKind::NonGraphic);
    EXPECT_EQ(m_controls[i]->Id(), m_encoded.locations[i].offset + 1);
  }
}

TEST_P(ExampleFileTest, EveryElementHasItsIdFromItsPositionAndItsKind) {
  // Every example element needs an entry. The count check in the loop fails for a name that is
  // missing, so a newly added example has to be given its expected kind here.
  const std::map<std::string, ElementKind> kindOf = {
      {"line", ElementKind::Line},
      {"line string", ElementKind::LineString},
      {"shape", ElementKind::Shape},
      {"text node", ElementKind::TextNode},
      {"curve", ElementKind::Curve},
      {"complex chain", ElementKind::ComplexChain},
      {"complex shape", ElementKind::ComplexShape},
      {"ellipse", ElementKind::Ellipse},
      {"arc", ElementKind::Arc},
      {"text", ElementKind::Text},
      {"wide text", ElementKind::Text},
      {"surface", ElementKind::SolidPrimitive},
      {"solid", ElementKind::SolidPrimitive},
      {"point string", ElementKind::PointString},
      {"cone", ElementKind::SolidPrimitive},
      {"B-spline curve", ElementKind::BsplineCurve},
      {"B-spline surface", ElementKind::BsplineSurface},
      {"cell", ElementKind::NormalCell},
      {"shared cell definition", ElementKind::SharedCellDefinition},
      {"shared cell instance", ElementKind::SharedCellInstance},
      {"tag set definition", ElementKind::NonGraphic},
      {"tag value (string)", ElementKind::None},
      {"tag value (integer)", ElementKind::None},
      {"tag value (double)", ElementKind::None},
      {"reference attachment", ElementKind::NonGraphic},
      {"reference attachment (application)", ElementKind::NonGraphic},
      {"named view", ElementKind::NonGraphic},
      {"colour table", ElementKind::NonGraphic},
  };
  std::vector<DgnV7::ExampleKind> kinds = DgnV7::ExampleElementKinds(Is3d());
  for (size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    const ElementData* record = Described(i);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(kindOf.count(kinds[i].name), 1u);
    EXPECT_EQ(record->kind, kindOf.at(kinds[i].name));
    EXPECT_EQ(record->Element()->GetType(), kinds[i].element.type);
    // The size given in the element's header has to agree with the number of bytes the record
    // really holds.
    EXPECT_EQ(record->Element()->GetSizeInBytes(), record->bytes.size());
    EXPECT_FALSE(record->Element()->IsComponent());
  }
  // Components are flagged and have the ids of their own positions (those of
  // the shared-cell definition are in the dictionary).
  for (const DgnV7::ElementLocation& at : m_encoded.locations) {
    // Depth 0 is a top-level element, already checked in the loop above.
    if (at.depth == 0)
      continue;
    // Counts all matches instead of stopping at the first, so a component that was lost (0) and
    // one that was stored twice (2) both fail.
    int found = 0;
    for (const auto* list : {&m_graphics, &m_controls}) {
      for (const ElementDataPtr& top : *list) {
        // The walk starts with the top-level record itself and goes down through nested
        // components, such as the line or shape of a cell within a cell.
        VisitAll(*top, [&](const ElementData& data) {
          if (data.Id() != at.offset + 1)
            return;
          ++found;
          EXPECT_TRUE(data.Element()->IsComponent());
          EXPECT_EQ(data.Element()->GetType(), at.type);
        });
      }
    }
    EXPECT_EQ(found, 1) << "component at " << at.offset;
  }
}

TEST_P(ExampleFileTest, HeaderFieldsAreInThePlatformLayout) {
  const ElementData& line = Named("line");
  const MSElement& el = *line.Element();
  EXPECT_EQ(el.GetLevel(), 1u);
  EXPECT_EQ(el.GetColor(), 3u);
  EXPECT_EQ(el.GetWeight(), 3u);
  EXPECT_EQ(el.GetStyle(), 2);
  EXPECT_EQ(el.GetElementClass(), DgnV7::ElementClass::kConstruction);
  EXPECT_EQ(el.GetGraphicGroup(), 12u);
  EXPECT_EQ(el.GetDisplayPriority(), 0);
  EXPECT_FALSE(el.IsNotDisplayed());
  // For the line the linkages begin directly after the platform's fixed header.
  EXPECT_EQ(el.GetLinkageStart(), MSElement::kHeaderSize);
  // The range of (-1000, 2000, 30) - (4000, -2500, 60); 2D files have no z.
  const Int64 expected[6] = {-1000, -2500, Is3d() ? 30 : 0,
                             4000,  2000,  Is3d() ? 60 : 0};
  // The order is low x, y, z and then high x, y, z. The line falls in y, so its low y of -2500
  // comes from the second point and its high y of 2000 from the first.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(el.GetRangeValue(i), expected[i]) << i;
}

TEST_P(ExampleFileTest, LinkagesKeepTheirIdsAndBytes) {
  ElementHandle line(Named("line").Id(), m_model);
  ASSERT_TRUE(line.IsValid());
  // The user linkage 0x1234 with three words of data.
  ConstElementLinkageIterator user = line.BeginElementLinkages(0x1234);
  ASSERT_TRUE(user.IsValid());
  // Three little-endian words: 0xBEEF, 1 and 2. The linkage's id is not part of the data handed
  // out.
  EXPECT_EQ(LinkageData(user),
            (std::vector<Byte>{0xEF, 0xBE, 0x01, 0x00, 0x02, 0x00}));
  // An iterator started with an id steps only to linkages of that id. Others follow in the
  // element, but none with 0x1234.
  EXPECT_FALSE(user.ToNext().IsValid());
  // The ODBC linkage: the words after its id, MSLINK 4711 little-endian at +4.
  ConstElementLinkageIterator odbc =
      line.BeginElementLinkages(DgnV7::kLinkageIdOdbc);
  ASSERT_TRUE(odbc.IsValid());
  EXPECT_EQ(LinkageData(odbc), (std::vector<Byte>{0x81, 0x0F, 7, 0, 0x67, 0x12,
                                                  0, 0, 0, 0, 0, 0}));
  // All three in file order; the database linkage last, as its 8 V7 bytes.
  std::vector<UInt16> ids;
  std::vector<Byte> dmrs;
  // Started without an id, the iterator visits every linkage. `dmrs` is overwritten on each step
  // and so ends up holding the data of the last one.
  for (ConstElementLinkageIterator it = line.BeginElementLinkages();
       it.IsValid(); it.ToNext()) {
    ids.push_back(it->GetId());
    dmrs = LinkageData(it);
  }
  EXPECT_EQ(ids, (std::vector<UInt16>{0x1234, DgnV7::kLinkageIdOdbc, 0}));
  EXPECT_EQ(dmrs, (std::vector<Byte>{0, 0, 3, 0, 0x56, 0x34, 0x12, 0}));
}

TEST_P(ExampleFileTest, ShapeFillLinkageGivesASolidFill) {
  ElementHandle shape(Named("shape").Id(), m_model);
  // What a handler can answer is found by casting it to a query interface; null means that
  // elements of this kind answer no fill questions.
  auto* fill = dynamic_cast<IAreaFillPropertiesQuery*>(shape.GetHandler());
  ASSERT_NE(fill, nullptr);
  UInt32 color = 0;
  EXPECT_TRUE(fill->GetSolidFill(shape, &color));
  EXPECT_EQ(color, 83u);
  ElementHandle line(Named("line").Id(), m_model);
  // The line has linkages too, but no fill linkage among them, so having linkages must not by
  // itself mean a fill.
  EXPECT_FALSE(line.GetData()->fill.solid);
}

TEST_P(ExampleFileTest, LineAndPointPayloadsHoldTheStoredCoordinates) {
  // Used as a factor: the stored heights are multiplied by 1 in 3D and by 0 in 2D, so one set of
  // expectations serves both dimensions.
  double z = Is3d() ? 1 : 0;
  const auto& line = std::get<standin::LinePayload>(Named("line").payload);
  // A tolerance of 0 demands the exact stored value, which is possible because the coordinates are
  // whole numbers.
  EXPECT_TRUE(line.segment.point[0].IsEqual(DPoint3d{-1000, 2000, 30 * z}, 0));
  EXPECT_TRUE(line.segment.point[1].IsEqual(DPoint3d{4000, -2500, 60 * z}, 0));
  const auto& string =
      std::get<standin::PointsPayload>(Named("line string").payload);
  ASSERT_EQ(string.points.size(), 4u);
  EXPECT_TRUE(string.points[3].IsEqual(DPoint3d{0, 2000, 15 * z}, 0));
  const auto& curve = std::get<standin::PointsPayload>(Named("curve").payload);
  ASSERT_EQ(curve.points.size(), 7u); // the end-tangent points included
  EXPECT_EQ(curve.points.front().x, -100);
  EXPECT_EQ(curve.points.back().x, 2100);
  const auto& points =
      std::get<standin::PointsPayload>(Named("point string").payload);
  ASSERT_EQ(points.points.size(), 3u);
  EXPECT_TRUE(points.points[1].IsEqual(DPoint3d{100, 50, 5 * z}, 0));
}

// Arcs and ellipses: the ellipse of the stored axes, rotation and centre.
TEST_P(ExampleFileTest, ArcsAndEllipsesAreEllipsesOfTheStoredAxes) {
  // The axes are compared with a tolerance because they involve sines and cosines; the centres
  // below are whole numbers and are compared exactly.
  auto expectNear = [](const DVec3d& v, double x, double y) {
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, 0, 1e-6);
  };
  const DEllipse3d& ellipse =
      std::get<standin::ArcPayload>(Named("ellipse").payload).ellipse;
  double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  // The first axis is 2500 long at 30 degrees, about (2165, 1250). The second is 1250 long and a
  // quarter turn further on, about (-625, 1083).
  expectNear(ellipse.vector0, 2500 * c30, 2500 * s30);
  expectNear(ellipse.vector90, -1250 * s30, 1250 * c30);
  EXPECT_TRUE(
      ellipse.center.IsEqual(DPoint3d{10000, 5000, Is3d() ? 40.0 : 0.0}, 0));
  EXPECT_EQ(ellipse.start, 0);
  EXPECT_NEAR(ellipse.sweep, 2 * kPi, 1e-15);

  const DEllipse3d& arc =
      std::get<standin::ArcPayload>(Named("arc").payload).ellipse;
  double c60 = std::cos(kPi / 3), s60 = std::sin(kPi / 3);
  expectNear(arc.vector0, 1500 * c60, 1500 * s60);
  expectNear(arc.vector90, -1000 * s60, 1000 * c60);
  // The arc starts at -45 degrees, measured from its first axis and not from world x. With a sweep
  // of -270 degrees it ends at -315, the same direction as +45.
  EXPECT_NEAR(arc.start, -kPi / 4, 1e-12);
  EXPECT_NEAR(arc.sweep, -1.5 * kPi, 1e-12); // clockwise
  EXPECT_TRUE(
      arc.center.IsEqual(DPoint3d{-3000, 7000, Is3d() ? 80.0 : 0.0}, 0));
}

TEST_P(ExampleFileTest, TextsHoldTheirCharactersAndOrigin) {
  const auto& text = std::get<standin::TextPayload>(Named("text").payload);
  EXPECT_EQ(text.text, L"Gate 7");
  EXPECT_TRUE(text.origin.IsEqual(DPoint3d{500, 600, Is3d() ? 7.0 : 0.0}, 0));
  // The expected text has one character beyond ASCII and one that does not fit a single byte, so
  // reading the wide text as bytes would not give it.
  EXPECT_EQ(std::get<standin::TextPayload>(Named("wide text").payload).text,
            L"\u00c5rhus \u6771");
  const ElementData& node = Named("text node");
  ASSERT_EQ(node.children.size(), 2u);
  EXPECT_EQ(std::get<standin::TextPayload>(node.children[1]->payload).text,
            L"SECOND");
}

TEST_P(ExampleFileTest,
       TextsAndNodesHoldTheirSizeFontJustificationAndRotation) {
  // The example text is 300 storage units wide, 360 high, font 1, left
  // baseline, turned 45 degrees; the node's texts 15 degrees.
  const double pi = std::acos(-1.0);
  // The payload is held by reference, which is sound because the fixture's lists keep the records
  // alive for the whole test.
  struct Expected {
    const standin::TextPayload& text;
    double width, height, degrees;
  };
  const ElementData& node = Named("text node");
  ASSERT_EQ(node.children.size(), 2u);
  // The node's own size is not given as a finished number: 50000 * 6 / 1000 is a width of 300 and
  // 60000 * 6 / 1000 a height of 360, the same as its texts have.
  const Expected cases[] = {
      {std::get<standin::TextPayload>(Named("text").payload), 300, 360, 45},
      {std::get<standin::TextPayload>(node.children[0]->payload), 300, 360, 15},
      {std::get<standin::TextPayload>(node.payload), 50000 * 6.0 / 1000,
       60000 * 6.0 / 1000, 15},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(c.text.width, c.width, 0.01);
    EXPECT_NEAR(c.text.height, c.height, 0.01);
    EXPECT_EQ(c.text.font, 1u);
    EXPECT_EQ(c.text.justification, 2u);
    // Column 0 of the rotation is the direction in which the text runs: about (0.707, 0.707) at 45
    // degrees.
    const DVec3d x = c.text.rotation.GetColumn(0);
    EXPECT_NEAR(x.x, std::cos(c.degrees * pi / 180), 1e-6);
    EXPECT_NEAR(x.y, std::sin(c.degrees * pi / 180), 1e-6);
  }
  EXPECT_EQ(std::get<standin::TextPayload>(node.payload).lineSpacing, 120);
  EXPECT_TRUE(std::get<standin::TextPayload>(node.payload)
                  .origin.IsEqual(DPoint3d{2000, 3000, Is3d() ? 5.0 : 0.0}, 0));
}

TEST_P(ExampleFileTest, CellsHaveNamePlacementAndChildren) {
  const ElementData& cell = Named("cell");
  // The payload is checked directly here; the end of the test asks for the same facts through the
  // platform's cell query, so a difference between the two would show.
  const auto& payload = standin::PayloadAs<standin::CellPayload>(cell.payload);
  EXPECT_EQ(payload.name, L"MYCELL");
  EXPECT_FALSE(payload.anonymous);
  EXPECT_TRUE(payload.placement.origin.IsEqual(DPoint3d{5000, 5000, 0}, 0));
  EXPECT_TRUE(payload.placement.rotation.IsIdentity());
  EXPECT_NEAR(payload.placement.scale.x, 1.0,
              1e-5); // the stored 214748 is 1 to within 2e-6
  EXPECT_NEAR(payload.placement.scale.y, 1.0, 1e-5);
  ASSERT_EQ(cell.children.size(), 3u);
  EXPECT_EQ(cell.children[0]->kind, ElementKind::Line);
  EXPECT_EQ(cell.children[1]->kind, ElementKind::Shape);
  EXPECT_EQ(cell.children[2]->kind, ElementKind::NormalCell);
  EXPECT_EQ(
      standin::PayloadAs<standin::CellPayload>(cell.children[2]->payload).name,
      L"BOLT");
  // The nested cell keeps its own child, which is why its parent has three children and not four.
  ASSERT_EQ(cell.children[2]->children.size(), 1u);

  ElementHandle handle(cell.Id(), m_model);
  auto* query = dynamic_cast<ICellQuery*>(handle.GetHandler());
  ASSERT_NE(query, nullptr);
  EXPECT_TRUE(query->IsNormalCell(handle));
  WChar name[16];
  // The buffer takes 16 wide characters, and the name needs seven with its terminator.
  ASSERT_EQ(query->ExtractName(name, 16, handle), SUCCESS);
  EXPECT_STREQ(name, L"MYCELL");
  int children = 0;
  // The iterator steps over direct children only; the nested cell counts once and its content not
  // at all.
  for (ChildElemIter child(handle); child.IsValid(); child.ToNext())
    ++children;
  EXPECT_EQ(children, 3);
}

TEST_P(ExampleFileTest, SharedCellsAreAnonymousWithoutAKnownDefinition) {
  const ElementData& definition = Named("shared cell definition");
  EXPECT_FALSE(definition.Element()->IsGraphic());
  // The example definition has no name the import can read, so nothing can tie an instance to it.
  // Its components are imported all the same.
  EXPECT_TRUE(
      standin::PayloadAs<standin::CellPayload>(definition.payload).anonymous);
  EXPECT_EQ(definition.children.size(), 2u);
  ElementHandle instance(Named("shared cell instance").Id(), m_model);
  auto* query = dynamic_cast<ISharedCellQuery*>(instance.GetHandler());
  ASSERT_NE(query, nullptr);
  ElementId id = 99;
  // Both ways of asking for the definition have to say that there is none: an error for its id and
  // null for the element.
  EXPECT_EQ(query->GetDefinitionId(instance, id), ERROR);
  EXPECT_EQ(query->GetDefinition(instance, *m_opened.file), nullptr);
}

TEST_P(ExampleFileTest, BsplineCurveHasPolesWeightsAndEveryKnot) {
  const ElementData& header = Named("B-spline curve");
  const auto& curve = std::get<standin::BsplineCurvePayload>(header.payload);
  EXPECT_EQ(curve.order, 4);
  EXPECT_FALSE(curve.closed);
  // Sizes are asserted before the elements are indexed, so a short list fails the test instead of
  // being read past its end.
  ASSERT_EQ(curve.poles.size(), 5u);
  EXPECT_TRUE(
      curve.poles[2].IsEqual(DPoint3d{3000, 2500, Is3d() ? 20.0 : 0.0}, 0));
  ASSERT_EQ(curve.weights.size(), 5u);
  EXPECT_NEAR(curve.weights[2], 0.5, 1e-9);
  // Four clamped knots at each end around the one stored interior knot.
  ASSERT_EQ(curve.knots.size(), 9u);
  EXPECT_EQ(curve.knots[3], 0.0);
  EXPECT_NEAR(curve.knots[4], 0.5, 1e-9);
  EXPECT_EQ(curve.knots[5], 1.0);
  // The stored components stay the curve's children.
  ASSERT_EQ(header.children.size(), 3u);
  // The order is that of the file: knots, poles, weights. Their values are in the header's payload
  // as well, so the curve can be used without visiting the children.
  EXPECT_EQ(header.children[0]->Element()->GetType(), T::kBsplineKnot);
  EXPECT_EQ(header.children[1]->Element()->GetType(), T::kBsplinePole);
  EXPECT_EQ(header.children[2]->Element()->GetType(), T::kBsplineWeight);
}

// The platform's curve query works on what the import stores: each curve
// kind gives its curves, open or closed as the element is.
TEST_P(ExampleFileTest, CurveKindsGiveTheirCurves) {
  // `primitives` is the number of curves expected at the top of the vector: one for a simple
  // element, one for each component of a chain or complex shape.
  struct Case {
    const char* name;
    bool closed;
    size_t primitives;
  };
  const Case cases[] = {
      {"line", false, 1},           {"line string", false, 1},
      {"shape", true, 1},           {"curve", false, 1},
      {"complex chain", false, 2},  {"complex shape", true, 2},
      {"ellipse", true, 1},         {"arc", false, 1},
      {"B-spline curve", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ElementHandle element(Named(c.name).Id(), m_model);
    CurveVectorPtr curves = ICurvePathQuery::ElementToCurveVector(element);
    ASSERT_TRUE(curves.IsValid());
    // A shape and an ellipse count as closed although each is a single curve; for the complex
    // elements the kind of the header decides.
    EXPECT_EQ(curves->IsClosedPath(), c.closed);
    EXPECT_EQ(curves->size(), c.primitives);
  }
  // The chain starts where its line string starts and ends where its arc
  // ends (centre (1000, 2000), radius 1000, from -90 through +90 degrees).
  CurveVectorPtr chain = ICurvePathQuery::ElementToCurveVector(
      ElementHandle(Named("complex chain").Id(), m_model));
  DPoint3d start, end;
  ASSERT_TRUE(chain->GetStartEnd(start, end));
  EXPECT_TRUE(start.IsEqual(DPoint3d{0, 0, 0}, 1e-9));
  // The arc's end at +90 degrees is its centre raised by the radius: (1000, 2000 + 1000).
  EXPECT_TRUE(end.IsEqual(DPoint3d{1000, 3000, 0}, 1e-9));
}

TEST_P(ExampleFileTest, ReferenceAttachmentsBecomeAttachmentsOfTheModel) {
  // These are the records made by the import, looked at without going through a DgnAttachment.
  const standin::ModelRecord& record = m_model->GetRecord();
  ASSERT_EQ(record.attachments.size(), 2u);
  const standin::AttachmentRecord& attachment = record.attachments[0];
  EXPECT_EQ(attachment.elementId, Named("reference attachment").Id());
  // The stored name stays as it was written, while the full path is the resolved one. The fixture
  // does not write survey.dgn, so this also shows that a path is given for a file that is not
  // there.
  EXPECT_EQ(attachment.attachFileName, L"c:\\site\\survey.dgn");
  EXPECT_EQ(attachment.fullPath, WString::FromUtf8(m_dir.File(
                                     "survey.dgn"))); // beside the master file
  EXPECT_EQ(attachment.logicalName, L"SURVEY");
  EXPECT_EQ(attachment.description, L"Survey of the site");
  EXPECT_TRUE(attachment.clipped);
  // Reference point (100, 200) goes to the master origin (-5000, 2500).
  DPoint3d point{100, 200, 0};
  attachment.toParent.Multiply(point);
  EXPECT_TRUE(point.IsEqual(DPoint3d{-5000, 2500, 0}, 1e-9));
}

// Runs every test of the fixture twice, for false and for true, and ends the names with TwoD or
// ThreeD in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Dimensions, ExampleFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("ThreeD")
                                              : std::string("TwoD");
                         });

// --- Files with particular headers ----------------------------------------

Opened OpenDescribed(const TemporaryFolder& dir,
                     const DgnV7::FileDescription& description) {
  // The name is the same on every call, so a test that opens several files in one folder replaces
  // the earlier file each time.
  return Open(Write(dir, "described.dgn", DgnV7::Encode(description).bytes));
}

TEST(V7LoadUnits, MasterUnitSizeFollowsItsName) {
  struct Case {
    const char* name;
    UnitSystem system;
    double unitsPerMetre;
  };
  // Names are matched whatever their case, as "MM" shows. A name that is not known gives an
  // undefined system and counts as one metre.
  const Case cases[] = {
      {"m", UnitSystem::Metric, 1.0},
      {"MM", UnitSystem::Metric, 1000.0},
      {"cm", UnitSystem::Metric, 100.0},
      {"km", UnitSystem::Metric, 0.001},
      {"ft", UnitSystem::English, 1 / 0.3048},
      {"in", UnitSystem::English, 1 / 0.0254},
      {"\"", UnitSystem::English, 1 / 0.0254},
      {"yd", UnitSystem::English, 1 / 0.9144},
      {"mi", UnitSystem::English, 1 / 1609.344},
      {"mu", UnitSystem::Undefined, 1.0},
  };
  TemporaryFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DgnV7::FileDescription description;
    description.masterUnitName = c.name;
    // This name is not relied on for a size: the sub unit's size comes from the ratio, twelve to
    // the master unit, whatever the master unit is.
    description.subUnitName = "su";
    description.subUnitsPerMaster = 12;
    description.uorPerSubUnit = 100;
    Opened opened = OpenDescribed(dir, description);
    ASSERT_EQ(opened.status, 0);
    const ModelInfo& info = opened.Model()->GetModelInfo();
    EXPECT_EQ(info.GetMasterUnit().GetSystem(), c.system);
    EXPECT_EQ(info.GetMasterUnit().GetLabel(), WString::FromUtf8(c.name));
    // The tolerance grows with the expected value, so kilometres and inches are checked to the
    // same relative accuracy.
    EXPECT_NEAR(info.GetMasterUnit().GetUnitsPerMeter(), c.unitsPerMetre,
                1e-12 * c.unitsPerMetre);
    EXPECT_NEAR(info.GetSubUnit().GetUnitsPerMeter(), 12 * c.unitsPerMetre,
                1e-12 * c.unitsPerMetre);
    EXPECT_EQ(info.GetSubUnit().GetLabel(), L"su");
    // 12 sub units of 100 storage units make 1200 to the master unit. For feet that is 1200 /
    // 0.3048, about 3937 to the metre.
    EXPECT_NEAR(info.GetUorPerMeter(), 1200 * c.unitsPerMetre,
                1e-9 * c.unitsPerMetre);
  }
}

TEST(V7LoadUnits, UnusableRatiosCountAsOne) {
  TemporaryFolder dir;
  DgnV7::FileDescription description;
  // One ratio is zero and the other negative, so both kinds of unusable value are covered. With
  // each taken as 1 and a master unit of one metre, a storage unit is a metre.
  description.subUnitsPerMaster = 0;
  description.uorPerSubUnit = -5;
  Opened opened = OpenDescribed(dir, description);
  ASSERT_EQ(opened.status, 0);
  const ModelInfo& info = opened.Model()->GetModelInfo();
  EXPECT_DOUBLE_EQ(info.GetUorPerMeter(), 1.0);
  EXPECT_DOUBLE_EQ(info.GetSubUnit().GetUnitsPerMeter(), 1.0);
}

TEST(V7LoadViews, ViewsAnswerStoredFlagsGeometryAndLevelMasks) {
  TemporaryFolder dir;
  DgnV7::FileDescription description;
  description.is3d = true;
  DgnV7::ViewInfo& view = description.views[2];
  view.flags = 0x0080;
  // One bit a level: level n is bit (n - 1) % 8 of byte (n - 1) / 8. Level 3 is thus bit 2 of byte
  // 0, which 0xFB clears, and level 63 is bit 6 of byte 7.
  view.levelMask.fill(0xFF);
  view.levelMask[0] = 0xFB; // level 3 off
  view.levelMask[7] = 0x3F; // levels 63 and 64 off
  view.origin = DgnV7::Point3d{100, 200, 300};
  view.delta = DgnV7::Point3d{1000, 600, 400};
  // The rows are the view's axes in world coordinates. Half the extent, (500, 300, 200) in the
  // view, is therefore (-300, 500, 200) in the world, and the centre comes to (-200, 700, 500).
  view.rotation = {0, 1, 0, -1, 0,
                   0, 0, 0, 1}; // rows: view x = world y, view y = -world x
  // With view 0 closed the search for the first open view has to pass over it and answer 2.
  description.views[0].flags = 0;
  Opened opened = OpenDescribed(dir, description);
  ASSERT_EQ(opened.status, 0);
  DgnModel* model = opened.Model();
  ViewGroupPtr group;
  ASSERT_EQ(ViewGroup::FindActiveViewGroup(group, *opened.file), SUCCESS);
  int first = -1;
  ASSERT_EQ(group->FindFirstOpenView(first), SUCCESS);
  EXPECT_EQ(first, 2);
  ViewInfo& info = group->GetViewInfo(2);
  EXPECT_EQ(info.GetGeomInfo().GetViewFlags().word0, 0x0080u);
  EXPECT_TRUE(
      info.GetGeomInfo().GetRotation().GetRow(0).IsEqual(DVec3d{0, 1, 0}));
  EXPECT_TRUE(info.GetGeomInfo().GetDelta().IsEqual(DVec3d{1000, 600, 400}));
  // Half the extent along the view's axes: 500 along world y, 300 along -x.
  EXPECT_TRUE(info.GetGeomInfo().GetCenter().IsEqual(
      DPoint3d{100 - 300, 200 + 500, 300 + 200}, 1e-12));
  EXPECT_TRUE(
      info.GetGeomInfo().GetOrigin().IsEqual(DPoint3d{100, 200, 300}, 1e-9));
  // The levels on both sides of each cleared bit are asked about, so a mask read one bit off would
  // fail.
  for (LevelId level : {1u, 2u, 3u, 4u, 62u, 63u}) {
    bool displayed = false;
    ASSERT_EQ(info.GetEffectiveLevelDisplay(level, model, displayed), SUCCESS);
    EXPECT_EQ(displayed, level != 3 && level != 63) << level;
  }
}

TEST(V7LoadColours, WithoutAColourTableTheFormatsDefaultTableStands) {
  TemporaryFolder dir;
  // This sample stores no colour table. Index 83 answers (180, 0, 0) here, where the example
  // file's own table gives (83, 172, 69), so the two sources cannot be confused.
  Opened opened = OpenDescribed(dir, DgnV7::SiteSampleFile());
  ASSERT_EQ(opened.status, 0);
  const struct {
    UInt32 index;
    IntColorDef color;
  } cases[] = {{0, {255, 255, 255, 0}},  {3, {255, 0, 0, 0}},
               {14, {176, 176, 176, 0}}, {83, {180, 0, 0, 0}},
               {200, {75, 75, 75, 0}},   {255, {28, 0, 100, 0}}};
  for (const auto& c : cases) {
    IntColorDef color{};
    ASSERT_EQ(DgnColorMap::ExtractElementColorInfo(&color, nullptr, nullptr,
                                                   nullptr, nullptr, c.index,
                                                   opened.file.get()),
              SUCCESS);
    // Compares the whole colour value, its fourth member included, which is 0 in each case.
    EXPECT_EQ(color, c.color) << c.index;
  }
}

TEST(V7LoadLevels, LevelSymbologyGivesTheByLevelColour) {
  TemporaryFolder dir;
  DgnV7::FileDescription description;
  DgnV7::LevelSymbologyPayload symbology;
  // One word a level, with level n at index n - 1.
  symbology.words.assign(64, 0);
  // The high byte 0x2A is the colour, 42. The low byte 0x13 is 2 * 8 + 3: the weight above the
  // lowest three bits, the style in them.
  symbology.words[4] = 0x2A13; // level 5: colour 42, weight 2, style 3
  description.levelSymbology = symbology;
  Opened opened = OpenDescribed(dir, description);
  ASSERT_EQ(opened.status, 0);
  EXPECT_EQ(
      opened.file->GetLevelCache().GetLevel(5).GetByLevelColor().GetColor(),
      42u);
  // Level 6 has a word of zero, which gives colour 0. It also shows that level 5's word is not
  // applied to its neighbour.
  EXPECT_EQ(
      opened.file->GetLevelCache().GetLevel(6).GetByLevelColor().GetColor(),
      0u);
}

TEST(V7LoadLevels, GraphicElementsOnLevelZeroAreOnTheDefaultLevel) {
  TemporaryFolder dir;
  DgnV7::FileDescription description;
  auto line = [](int level, int color) {
    DgnV7::ElementDescription e;
    e.level = level;
    e.color = color;
    e.payload = DgnV7::LinePayload{{0, 0, 0}, {100, 100, 0}};
    return e;
  };
  description.elements.push_back(line(0, 5));
  // The cell's level differs from both of its components' levels, so a component that wrongly took
  // its parent's level would be noticed.
  DgnV7::ElementDescription cell;
  cell.type = T::kCellHeader;
  cell.level = 2;
  cell.payload = DgnV7::CellPayload{};
  cell.components = {line(0, 6), line(7, 6)};
  description.elements.push_back(cell);
  DgnV7::ElementDescription chain;
  chain.type = T::kComplexChain;
  chain.level = 0;
  chain.color = 9;
  chain.payload = DgnV7::ComplexPayload{};
  // The components are stored in colour 0 under a header of colour 9. Finding 9 on them later
  // shows that it came from the header.
  chain.components = {line(0, 0), line(0, 0)};
  description.elements.push_back(chain);
  Opened opened = OpenDescribed(dir, description);
  ASSERT_EQ(opened.status, 0);
  std::vector<ElementDataPtr> graphics =
      RecordsOf(opened.Model()->GetGraphicElementsP());
  ASSERT_EQ(graphics.size(), 3u);
  auto levelOf = [](const ElementDataPtr& record) {
    return record->Element()->GetLevel();
  };
  // The three top-level elements stand in the order in which they were described: line, cell,
  // chain.
  EXPECT_EQ(levelOf(graphics[0]), kLevelDefault);
  EXPECT_EQ(levelOf(graphics[1]), 2u);
  ASSERT_EQ(graphics[1]->children.size(), 2u);
  // Only the component stored on level 0 moves to the default level; the one on level 7 stays
  // where it is.
  EXPECT_EQ(levelOf(graphics[1]->children[0]), kLevelDefault);
  EXPECT_EQ(levelOf(graphics[1]->children[1]), 7u);
  EXPECT_EQ(levelOf(graphics[2]), kLevelDefault);
  for (const ElementDataPtr& component : graphics[2]->children) {
    EXPECT_EQ(levelOf(component), kLevelDefault);
    EXPECT_EQ(component->Element()->GetColor(), 9u);
  }
  // Elements are now on this level, so the cache must know it; otherwise their level would lead
  // nowhere.
  EXPECT_TRUE(opened.file->GetLevelCache().GetLevel(kLevelDefault).IsValid());
  // Non-graphic elements keep their level, which says what they are: the
  // digitizer setup and level symbology stay on 0.
  for (const ElementDataPtr& control :
       RecordsOf(opened.Dictionary().GetControlElementsP())) {
    int type = control->Element()->GetType();
    // Only these two types are compared; other controls, such as the design-file header, may be on
    // another level.
    if (type == T::kDigitizerSetup || type == T::kLevelSymbology) {
      EXPECT_EQ(levelOf(control), 0u) << type;
    }
  }
}

TEST(V7LoadCells, RotatedScaledAndMirroredCellsGetTheirPlacement) {
  struct Case {
    const char* name;
    double a, b, c, d; // the 2D matrix, row-major, the cell's axes as columns
    double rotationDegrees, xScale, yScale;
  };
  const double c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
  // In the first case the cell's x axis is (1.732, 1), of length 2 at 30 degrees, and its y axis
  // is (-1.5, 2.598), of length 3. In the second the determinant is negative, and the mirroring is
  // expected as an x scale of -1 with no rotation.
  const Case cases[] = {
      {"rotated and scaled", 2 * c30, -3 * s30, 2 * s30, 3 * c30, 30, 2, 3},
      {"mirrored", -1, 0, 0, 1, 0, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder dir;
    DgnV7::FileDescription description;
    DgnV7::ElementDescription cell;
    cell.type = T::kCellHeader;
    DgnV7::CellPayload payload;
    payload.name = "ROT";
    payload.matrix = {c.a, c.b, 0, c.c, c.d, 0, 0, 0, 1};
    // The file holds the matrix in steps of this scale. Rounding to them beforehand lets the last
    // checks compare to 1e-9 with values the file can really hold.
    for (double& value : payload.matrix)
      value = DgnV7::Quantised(value, DgnV7::kCellMatrixScale);
    payload.origin = DgnV7::Point3d{50, 60, 0};
    cell.payload = payload;
    DgnV7::ElementDescription line;
    line.payload = DgnV7::LinePayload{{0, 0, 0}, {10, 0, 0}};
    cell.components.push_back(line);
    description.elements.push_back(cell);
    Opened opened = OpenDescribed(dir, description);
    ASSERT_EQ(opened.status, 0);
    std::vector<ElementDataPtr> graphics =
        RecordsOf(opened.Model()->GetGraphicElementsP());
    ASSERT_EQ(graphics.size(), 1u);
    const standin::Placement& placement =
        standin::PayloadAs<standin::CellPayload>(graphics[0]->payload)
            .placement;
    EXPECT_NEAR(placement.scale.x, c.xScale, 1e-5);
    EXPECT_NEAR(placement.scale.y, c.yScale, 1e-5);
    double angle = std::atan2(placement.rotation.GetColumn(0).y,
                              placement.rotation.GetColumn(0).x);
    // The sign of the angle is dropped here; the comparison of the off-diagonal matrix values
    // below settles the direction of the turn.
    EXPECT_NEAR(std::fabs(angle), c.rotationDegrees * kPi / 180, 1e-5);
    // A determinant of 1 means that the rotation is a pure turn. Mirroring has to be in the scale
    // and not here.
    EXPECT_NEAR(placement.rotation.Determinant(), 1.0, 1e-9);
    // The placement reproduces the stored matrix.
    Transform transform = placement.ToTransform();
    EXPECT_NEAR(transform.form3d[0][1], payload.matrix[1], 1e-9);
    EXPECT_NEAR(transform.form3d[1][0], payload.matrix[3], 1e-9);
  }
}

// Shared cells in the cell header's layout: each instance is placed from the
// definition of its name met before it in the file, nested ones too; an
// instance of a name not defined before it has no definition.
TEST(V7LoadCells, SharedCellsFindTheDefinitionOfTheirName) {
  auto line = [](double y) {
    DgnV7::ElementDescription e;
    e.payload = DgnV7::LinePayload{{0, y, 0}, {100, y, 0}};
    return e;
  };
  auto cell = [](int type, const std::string& name,
                 DgnV7::Point3d origin = {}) {
    DgnV7::ElementDescription e;
    e.type = type;
    DgnV7::CellPayload payload;
    payload.name = name;
    payload.origin = origin;
    for (double& value : payload.matrix)
      value = DgnV7::Quantised(value, DgnV7::kCellMatrixScale);
    e.payload = payload;
    return e;
  };
  DgnV7::FileDescription description;
  DgnV7::ElementDescription door = cell(T::kSharedCellDefinition, "DOOR");
  door.components = {line(0), line(10)};
  // A definition containing an instance of its own name. Its name has to be known before its
  // components are resolved, or the inner instance would find no definition.
  DgnV7::ElementDescription self = cell(T::kSharedCellDefinition, "SELF");
  self.components = {line(0), cell(T::kSharedCellInstance, "SELF")};
  DgnV7::ElementDescription tree = cell(T::kCellHeader, "TREE");
  tree.components = {line(20), cell(T::kSharedCellInstance, "DOOR", {5, 6, 0})};
  DgnV7::ElementDescription late = cell(T::kSharedCellDefinition, "LATE");
  late.components = {line(30)};
  // The order is what is tested: DOOR and SELF stand before their uses, LATE after its use, and
  // NONE is not defined at all.
  description.elements = {door,
                          self,
                          cell(T::kSharedCellInstance, "DOOR", {1000, 2000, 0}),
                          cell(T::kSharedCellInstance, "NONE"),
                          cell(T::kSharedCellInstance, "LATE"),
                          tree,
                          late};
  TemporaryFolder dir;
  const DgnV7::EncodedFile encoded = DgnV7::Encode(description);
  Opened opened = Open(Write(dir, "shared.dgn", encoded.bytes));
  ASSERT_EQ(opened.status, 0);
  const ElementId doorId = encoded.TopLevel(0).offset + 1;
  const ElementId selfId = encoded.TopLevel(1).offset + 1;

  // Definitions are looked up in the dictionary; the instances are in the graphic list of the
  // model.
  DgnModel& dictionary = opened.Dictionary();
  ElementRefP doorDefinition = dictionary.FindElementById(doorId);
  ASSERT_NE(doorDefinition, nullptr);
  const ElementData& doorData = *doorDefinition->GetData();
  EXPECT_EQ(doorData.kind, ElementKind::SharedCellDefinition);
  EXPECT_EQ(standin::PayloadAs<standin::CellPayload>(doorData.payload).name,
            L"DOOR");
  EXPECT_FALSE(
      standin::PayloadAs<standin::CellPayload>(doorData.payload).anonymous);
  EXPECT_EQ(doorData.children.size(), 2u);
  // Following the id from the inner instance leads back to this same element, so code that expands
  // definitions needs its own limit on depth.
  const ElementData& selfData = *dictionary.FindElementById(selfId)->GetData();
  EXPECT_EQ(standin::PayloadAs<standin::SharedCellPayload>(
                selfData.children[1]->payload)
                .definitionId,
            selfId)
      << "a definition that places itself is placed by its own id";

  DgnModel* model = opened.Model();
  std::vector<ElementDataPtr> graphics =
      RecordsOf(model->GetGraphicElementsP());
  // The three definitions are not in this list. What remains, in file order, is the instances of
  // DOOR, NONE and LATE and then the cell TREE at index 3.
  ASSERT_EQ(graphics.size(), 4u) << "three instances and the cell";
  auto definitionOf = [&](const ElementHandle& instance) {
    auto* query = dynamic_cast<ISharedCellQuery*>(instance.GetHandler());
    EXPECT_NE(query, nullptr);
    // An instance whose handler answers no shared-cell questions counts as having no definition,
    // after the failure has been recorded.
    return query ? query->GetDefinition(instance, *opened.file) : nullptr;
  };
  ElementHandle placed(graphics[0]->Id(), model);
  // Compares pointers: the query has to give the dictionary's own element and not another one with
  // equal content.
  EXPECT_EQ(definitionOf(placed), doorDefinition);
  const auto& instance =
      standin::PayloadAs<standin::SharedCellPayload>(graphics[0]->payload);
  EXPECT_EQ(instance.name, L"DOOR");
  EXPECT_FALSE(instance.hasOverrides);
  EXPECT_EQ(instance.placement.origin.x, 1000);
  EXPECT_EQ(instance.placement.origin.y, 2000);
  EXPECT_EQ(definitionOf(ElementHandle(graphics[1]->Id(), model)), nullptr)
      << "no such name";
  EXPECT_EQ(definitionOf(ElementHandle(graphics[2]->Id(), model)), nullptr)
      << "defined after";
  // The nested instance is read from its parent's record, so its definition was already settled
  // when the cell was imported.
  EXPECT_EQ(standin::PayloadAs<standin::SharedCellPayload>(
                graphics[3]->children[1]->payload)
                .definitionId,
            doorId)
      << "an instance inside a cell";
}

// One writer sets a cell's total length before it adds the cell's linkages,
// so the length leaves them out; the components are still found when they
// end exactly where the linkages would take the length.
TEST(V7LoadCells, ATotalLengthLeavingOutTheCellsOwnLinkagesKeepsItsComponents) {
  DgnV7::FileDescription description;
  DgnV7::ElementDescription cell;
  cell.type = T::kCellHeader;
  cell.payload = DgnV7::CellPayload{};
  cell.linkages = {DgnV7::ShapeFillLinkage(6),
                   DgnV7::DatabaseUserLinkage(DgnV7::kLinkageIdOdbc, 0, 0)};
  for (int i = 0; i < 2; ++i) {
    DgnV7::ElementDescription shape;
    shape.type = T::kShape;
    shape.payload = DgnV7::PointListPayload{
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}};
    cell.components.push_back(shape);
  }
  description.elements.push_back(cell);
  DgnV7::ElementDescription after;
  after.payload = DgnV7::LinePayload{{0, 0, 0}, {5, 5, 0}};
  description.elements.push_back(after);
  const DgnV7::EncodedFile intact = DgnV7::Encode(description);
  // The place of the cell's total length, a 16-bit value that counts words and not bytes.
  const size_t totalLength = intact.TopLevel(0).offset + 36;
  const UInt16 linkageWords = 16; // 16 + 16 bytes of linkages

  struct Case {
    const char* name;
    UInt16 shortBy;
    size_t graphics;
    size_t consoleLines;
  };
  // Taking off exactly the 16 linkage words is accepted without a message. Taking off 20 cuts four
  // words into the components: one line is written to the console and no graphic element remains,
  // the intact line after the cell included.
  for (const Case& c : {Case{"without the linkages", linkageWords, 2, 0},
                        Case{"shorter still", 20, 0, 1}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so the first shortening is not carried into the second.
    DgnV7::EncodedFile file = intact;
    UInt16 stored = DgnV7::ReadUInt16(file.bytes.data() + totalLength);
    DgnV7::WriteUInt16(file.bytes.data() + totalLength,
                       static_cast<UInt16>(stored - c.shortBy));
    TemporaryFolder dir;
    // Cleared just before the open, so that only the lines written by this open are counted.
    standin::Console::Clear();
    Opened opened = Open(Write(dir, "cell.dgn", file.bytes));
    // A damaged cell does not make the open fail: the status is 0 in both cases, and only the
    // console and the elements tell them apart.
    ASSERT_EQ(opened.status, 0);
    EXPECT_EQ(standin::Console::CapturedLines().size(), c.consoleLines);
    std::vector<ElementDataPtr> graphics =
        RecordsOf(opened.Model()->GetGraphicElementsP());
    ASSERT_EQ(graphics.size(), c.graphics);
    if (c.graphics > 0) {
      EXPECT_EQ(graphics[0]->children.size(), 2u);
      // The fill comes from the cell's own linkage, so the linkages left out of the length were
      // still read as the cell's and not as part of a component.
      EXPECT_TRUE(graphics[0]->fill.solid);
      EXPECT_EQ(graphics[1]->kind, ElementKind::Line);
    }
  }
}

TEST(V7LoadBspline, ClosedCurvesGetPeriodicKnotsAndBadKnotsUniformOnes) {
  auto curveFile = [](bool closed, std::vector<double> interior) {
    DgnV7::FileDescription description;
    DgnV7::BsplineCurvePayload header;
    // The low bits hold the order less two and the top bit says closed: order 3 gives 0x01 when
    // open and 0x81 when closed.
    header.flags =
        static_cast<std::uint8_t>((3 - 2) | (closed ? 0x80 : 0)); // order 3
    header.poleCount = 4;
    header.knotCount = static_cast<int>(interior.size());
    DgnV7::ElementDescription e;
    e.type = T::kBsplineCurveHeader;
    e.payload = header;
    // A knot element is written only when there are knots to put in it, and it goes before the
    // poles, as in the example file.
    if (!interior.empty()) {
      DgnV7::ElementDescription knots;
      knots.type = T::kBsplineKnot;
      knots.payload = DgnV7::BsplineValuesPayload{interior};
      e.components.push_back(knots);
    }
    DgnV7::ElementDescription poles;
    poles.type = T::kBsplinePole;
    poles.payload = DgnV7::PointListPayload{
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}};
    e.components.push_back(poles);
    description.elements.push_back(e);
    return description;
  };
  auto knotsOf = [](const DgnV7::FileDescription& description) {
    TemporaryFolder dir;
    Opened opened = OpenDescribed(dir, description);
    EXPECT_EQ(opened.status, 0);
    std::vector<ElementDataPtr> graphics =
        RecordsOf(opened.Model()->GetGraphicElementsP());
    EXPECT_EQ(graphics.size(), 1u);
    // The knots are returned as a copy, since the opened file and its folder are gone when the
    // lambda ends. at() throws if no element was loaded.
    return std::get<standin::BsplineCurvePayload>(graphics.at(0)->payload)
        .knots;
  };
  // The expected knots are built from the rounded values the file can hold, not from the exact
  // fractions.
  const double q = DgnV7::Quantised(0.25, DgnV7::kUnitFractionScale);
  const double h = DgnV7::Quantised(0.5, DgnV7::kUnitFractionScale);
  const double t = DgnV7::Quantised(0.75, DgnV7::kUnitFractionScale);
  // Closed, 4 poles, order 3: 3 interior knots, 4 + 2 * 3 - 1 = 9 knots.
  std::vector<double> closed = knotsOf(curveFile(true, {q, h, t}));
  ASSERT_EQ(closed.size(), 9u);
  // Roughly -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1, 1.25, 1.5. The two knots at each end repeat
  // interior ones shifted by the period of 1, so the spacing carries on across the closing point.
  const double expected[9] = {h - 1, t - 1, 0, q, h, t, 1, 1 + q, 1 + h};
  for (size_t i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(closed[i], expected[i]) << i;
  // Open, 4 poles, order 3: one interior knot; two given do not fit.
  EXPECT_EQ(knotsOf(curveFile(false, {h})).size(), 7u);
  // An open curve has room for 4 - 3 = 1 interior knot. A list that does not fit is dropped as a
  // whole, not cut short, and the payload's knots stay empty.
  EXPECT_TRUE(knotsOf(curveFile(false, {q, h})).empty());
  EXPECT_TRUE(knotsOf(curveFile(true, {h, q, t})).empty()); // out of order
}

// A file of many line strings and complex chains, more than a model keeps
// records of when no handle holds them.
DgnV7::FileDescription ManyElements(size_t count) {
  DgnV7::FileDescription description;
  for (size_t i = 0; i < count; ++i) {
    // The height is the index, so no two elements have the same coordinates and a record made from
    // the wrong element cannot compare equal.
    const double y = static_cast<double>(i);
    DgnV7::ElementDescription e;
    e.color = static_cast<int>(i % 250);
    // Every fifth element is a chain of two equal lines, the first at index 4. The record tests
    // pick that index when they need an element with components.
    if (i % 5 == 4) {
      e.type = T::kComplexChain;
      e.payload = DgnV7::ComplexPayload{};
      DgnV7::ElementDescription piece;
      piece.payload = DgnV7::LinePayload{{0, y, 0}, {50, y, 0}};
      e.components = {piece, piece};
    } else {
      e.payload =
          DgnV7::PointListPayload{{{0, y, 0}, {10, y + 1, 0}, {20, y, 0}}};
    }
    description.elements.push_back(e);
  }
  return description;
}

// What a record answers, to compare records made again with the first.
std::string Answers(const ElementData& record) {
  // Built from the iterator range because the raw bytes can contain zeros, at which a plain C
  // string would end.
  std::string text(record.bytes.begin(), record.bytes.end());
  text += std::to_string(static_cast<int>(record.kind)) + ";" +
          std::to_string(record.children.size());
  if (const auto* points =
          standin::PayloadIf<standin::PointsPayload>(record.payload))
    for (const Bentley::DPoint3d& point : points->points)
      text += ";" + std::to_string(point.x) + "," + std::to_string(point.y);
  // Children are added recursively in brackets, so the same parts nested in another way give
  // another text.
  for (const ElementDataPtr& child : record.children)
    text += "[" + Answers(*child) + "]";
  return text;
}

TEST(V7LoadRecords, RecordsLetGoAreMadeAgainTheSameAndHeldHandlesKeepTheirs) {
  TemporaryFolder dir;
  // Three times the number of records a model keeps on its own, so a full walk has to push out
  // those of the first elements.
  const size_t count = 3 * DgnModel::kRecentRecords;
  Opened opened = OpenDescribed(dir, ManyElements(count));
  ASSERT_EQ(opened.status, 0);
  DgnModel* model = opened.Model();
  ElementRefList* list = model->GetGraphicElementsP();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), count);

  // Elements 0 and 1 are neighbours and are asked for just before the walk. The only difference is
  // that a handle holds the second, so the walk treats them alike otherwise.
  ElementHandle held((*list)[1], model);
  const ElementData* heldData = held.GetData();
  ASSERT_NE(heldData, nullptr);
  const std::string heldAnswers = Answers(*heldData);
  // A weak pointer does not keep the record alive. The shared pointer it is made from ends with
  // this statement.
  std::weak_ptr<const ElementData> unheld = (*list)[0]->GetData();

  std::vector<std::string> first;
  for (ElementRefP ref : *list) {
    // The handle lives for one turn of the loop, so after it the record is kept only while it is
    // among the model's recent ones.
    ElementHandle element(ref, model);
    ASSERT_NE(element.GetData(), nullptr);
    EXPECT_EQ(element.GetElementId(), element.GetData()->Id());
    EXPECT_EQ(element.GetHandler(),
              standin::HandlerForKind(element.GetData()->kind));
    first.push_back(Answers(*element.GetData()));
  }
  EXPECT_TRUE(unheld.expired()) << "a record no handle holds is let go";
  // Compares addresses: the record must be the same object, not an equal one made again.
  EXPECT_EQ(held.GetData(), heldData) << "a held handle keeps its record";
  EXPECT_EQ(Answers(*heldData), heldAnswers);
  // Asks each reference again after the walk, when the early records have been let go. Comparing
  // with the first answers shows that making a record again loses nothing.
  for (size_t i = 0; i < count; ++i)
    EXPECT_EQ(Answers(*(*list)[i]->GetData()), first[i]) << i;

  // A component, found by id, is the one its chain's record holds.
  ElementHandle chain((*list)[4], model);
  ChildElemIter component(chain);
  ASSERT_TRUE(component.IsValid());
  const ElementId componentId = component.GetElementId();
  // Looks the component up by its own id, without its parent, which works although only top-level
  // elements are in the list.
  ElementHandle found(componentId, model);
  ASSERT_TRUE(found.IsValid());
  EXPECT_EQ(Answers(*found.GetData()), Answers(*chain.GetData()->children[0]));
  // Ids are positions, so the next number points inside the same component. The lookup must refuse
  // it and not take the bytes there for an element.
  EXPECT_EQ(ElementHandle(componentId + 1, model).IsValid(), false)
      << "no element starts there";
}

TEST(V7LoadRecords, HandlesHeldPastEmptyStillAnswerTheirElements) {
  TemporaryFolder dir;
  Opened opened = OpenDescribed(dir, ManyElements(10));
  ASSERT_EQ(opened.status, 0);
  DgnModel* model = opened.Model();
  std::vector<std::string> expected;
  // The answers are taken before the model is emptied. The temporary list of records ends with the
  // loop, so afterwards it no longer keeps any of them alive.
  for (const ElementDataPtr& record : RecordsOf(model->GetGraphicElementsP()))
    expected.push_back(Answers(*record));
  // Both handles have to be made before the model is emptied, since there is no list left to take
  // them from afterwards.
  ElementHandle line((*model->GetGraphicElementsP())[0], model);
  ElementHandle chain((*model->GetGraphicElementsP())[4], model);
  model->Empty();
  // The list itself is gone, so what follows depends only on what the handles still hold.
  ASSERT_EQ(model->GetGraphicElementsP(), nullptr);
  ASSERT_NE(line.GetData(), nullptr);
  EXPECT_EQ(Answers(*line.GetData()), expected[0]);
  ChildElemIter component(chain);
  ASSERT_TRUE(component.IsValid());
  // A component reached after the emptying still leads back to its chain, so handles also keep the
  // links between an element and its parent.
  EXPECT_EQ(component.GetElementRef()->GetParentElementRef(),
            chain.GetElementRef());
  EXPECT_EQ(Answers(*chain.GetData()), expected[4]);
}

} // namespace
} // namespace v7load
