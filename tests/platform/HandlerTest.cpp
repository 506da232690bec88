// Each element kind has its own handler, answering exactly the query
// interfaces of its kind, as the producer's dynamic_cast tests expect.
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::ElementKind;
using standin::HandlerForKind;
using standin::testing::ScopedFile;

namespace {

namespace query {
constexpr unsigned kDisplay = 1 << 0;
constexpr unsigned kCell = 1 << 1;
constexpr unsigned kSharedCell = 1 << 2;
constexpr unsigned kAreaFill = 1 << 3;
constexpr unsigned kCurvePath = 1 << 4;
constexpr unsigned kBRep = 1 << 5;
constexpr unsigned kMesh = 1 << 6;
constexpr unsigned kSolidPrimitive = 1 << 7;
constexpr unsigned kBsplineSurface = 1 << 8;
constexpr unsigned kDimension = 1 << 9;
constexpr unsigned kText = 1 << 10;
constexpr unsigned kAssocRegion = 1 << 11;
constexpr unsigned kTextTable = 1 << 12;
constexpr unsigned kGroupedHole = 1 << 13;
} // namespace query
using namespace query;

unsigned QueriesOf(Handler* h) {
  unsigned q = 0;
  q |= dynamic_cast<DisplayHandler*>(h) ? kDisplay : 0;
  q |= dynamic_cast<ICellQuery*>(h) ? kCell : 0;
  q |= dynamic_cast<ISharedCellQuery*>(h) ? kSharedCell : 0;
  q |= dynamic_cast<IAreaFillPropertiesQuery*>(h) ? kAreaFill : 0;
  q |= dynamic_cast<ICurvePathQuery*>(h) ? kCurvePath : 0;
  q |= dynamic_cast<IBRepQuery*>(h) ? kBRep : 0;
  q |= dynamic_cast<IMeshQuery*>(h) ? kMesh : 0;
  q |= dynamic_cast<ISolidPrimitiveQuery*>(h) ? kSolidPrimitive : 0;
  q |= dynamic_cast<IBsplineSurfaceQuery*>(h) ? kBsplineSurface : 0;
  q |= dynamic_cast<IDimensionQuery*>(h) ? kDimension : 0;
  q |= dynamic_cast<ITextQuery*>(h) ? kText : 0;
  q |= dynamic_cast<IAssocRegionQuery*>(h) ? kAssocRegion : 0;
  q |= dynamic_cast<TextTableHandler*>(h) ? kTextTable : 0;
  q |= dynamic_cast<GroupedHoleHandler*>(h) ? kGroupedHole : 0;
  return q;
}

struct KindCase {
  ElementKind kind;
  const wchar_t* typeName;
  unsigned queries;
  UInt16 type;
};

const KindCase kKinds[] = {
    {ElementKind::Line, L"Line", kDisplay | kCurvePath, 3},
    {ElementKind::LineString, L"Line String", kDisplay | kCurvePath, 4},
    {ElementKind::Arc, L"Arc", kDisplay | kCurvePath, 16},
    {ElementKind::Ellipse, L"Ellipse", kDisplay | kCurvePath | kAreaFill, 15},
    {ElementKind::BsplineCurve, L"Bspline Curve", kDisplay | kCurvePath, 27},
    {ElementKind::Shape, L"Shape", kDisplay | kCurvePath | kAreaFill, 6},
    {ElementKind::ComplexShape, L"Complex Shape",
     kDisplay | kCurvePath | kAreaFill, 14},
    {ElementKind::ComplexChain, L"Complex Chain", kDisplay | kCurvePath, 12},
    {ElementKind::Point, L"Point", kDisplay | kCurvePath, 100},
    {ElementKind::PointCloud, L"Point Cloud", kDisplay | kCurvePath, 101},
    {ElementKind::PointString, L"Point String", kDisplay | kCurvePath, 22},
    {ElementKind::GroupedHole, L"Grouped Hole",
     kDisplay | kCurvePath | kAreaFill | kGroupedHole, 102},
    {ElementKind::AssocRegion, L"Associative Region",
     kDisplay | kCurvePath | kAreaFill | kAssocRegion, 103},
    {ElementKind::MultiLine, L"Multi-Line", kDisplay | kCurvePath, 36},
    {ElementKind::Curve, L"Curve", kDisplay | kCurvePath, 11},
    {ElementKind::NormalCell, L"Cell", kDisplay | kCell, 2},
    {ElementKind::SharedCellInstance, L"Shared Cell",
     kDisplay | kCell | kSharedCell, 35},
    {ElementKind::SharedCellDefinition, L"Shared Cell Definition",
     kDisplay | kCell, 34},
    {ElementKind::Text, L"Text", kDisplay | kText, 17},
    {ElementKind::TextNode, L"Text Node", kDisplay | kText, 7},
    {ElementKind::TextTable, L"Text Table", kDisplay | kTextTable, 104},
    {ElementKind::Dimension, L"Dimension", kDisplay | kDimension, 33},
    {ElementKind::Mesh, L"Mesh", kDisplay | kMesh, 105},
    {ElementKind::SolidPrimitive, L"Solid", kDisplay | kSolidPrimitive, 108},
    {ElementKind::MeshedSolidPrimitive, L"Solid",
     kDisplay | kMesh | kSolidPrimitive, 108},
    {ElementKind::BsplineSurface, L"Bspline Surface",
     kDisplay | kBsplineSurface, 24},
    {ElementKind::Brep, L"Brep", kDisplay | kBRep, 19},
    {ElementKind::BrepWithMesh, L"Brep", kDisplay | kBRep | kMesh, 19},
    {ElementKind::Extended, L"Extended Element", kDisplay, 106},
    {ElementKind::NonGraphic, L"Non-Graphic", 0, 66},
};

TEST(HandlerKindTest, EachKindAnswersExactlyItsQueryInterfaces) {
  std::vector<Handler*> seen;
  for (const KindCase& c : kKinds) {
    Handler* handler = HandlerForKind(c.kind);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(QueriesOf(handler), c.queries) << WString(c.typeName).ToUtf8();
    EXPECT_EQ(handler->GetKind(), c.kind);
    EXPECT_EQ(handler->GetDisplayHandler() != nullptr,
              (c.queries & kDisplay) != 0);
    WString name;
    handler->GetTypeName(name, 30);
    EXPECT_EQ(name, WString(c.typeName));
    EXPECT_EQ(standin::DefaultElementType(c.kind), c.type);
    EXPECT_EQ(std::find(seen.begin(), seen.end(), handler), seen.end())
        << "one handler object per kind";
    seen.push_back(handler);
  }
  EXPECT_EQ(HandlerForKind(ElementKind::None), nullptr);
  EXPECT_EQ(HandlerForKind(ElementKind::Line),
            HandlerForKind(ElementKind::Line));
}

TEST(HandlerKindTest, FixedTypeNumbersAreDistinctFromTheOthers) {
  const UInt16 fixed[] = {2, 7, 17, 33, 35, 36, 106};
  for (const KindCase& c : kKinds) {
    bool isFixedKind =
        c.kind == ElementKind::NormalCell || c.kind == ElementKind::TextNode ||
        c.kind == ElementKind::Text || c.kind == ElementKind::Dimension ||
        c.kind == ElementKind::SharedCellInstance ||
        c.kind == ElementKind::MultiLine || c.kind == ElementKind::Extended;
    bool hasFixedNumber = std::find(std::begin(fixed), std::end(fixed),
                                    c.type) != std::end(fixed);
    EXPECT_EQ(isFixedKind, hasFixedNumber) << c.type;
  }
}

TEST(HandlerKindTest, TypeNameIsCutToTheDesiredLength) {
  WString name;
  HandlerForKind(ElementKind::AssocRegion)->GetTypeName(name, 5);
  EXPECT_EQ(name, WString(L"Assoc"));
}

class HandlerQueryTest : public ::testing::Test {
protected:
  HandlerQueryTest() {
    FileBuilder f(L"C:\\h\\cells.dgn");
    ElementBuilder& door = f.Dictionary().SharedCellDefinition(900, L"DOOR");
    door.Child(Line({0, 0, 0}, {1, 0, 0}));
    ElementBuilder& anonymous =
        f.Dictionary().AnonymousSharedCellDefinition(901);
    ModelBuilder& m = f.Model(0, L"Default");
    m.NormalCell(1, L"A very long cell name")
        .Description(L"Label")
        .Origin({1, 2, 3})
        .Rotation(
            RotMatrix::FromAxisAndRotationAngle(2, 3.14159265358979323846 / 2))
        .Scale({2, 3, 4})
        .Child(Line({0, 0, 0}, {1, 0, 0}));
    m.SharedCellInstance(2, door).Overrides(0x1 | 0x8).Origin({5, 0, 0});
    m.SharedCellInstance(3, anonymous);
    m.SharedCellInstance(4, 999, L"MISSING");
    m.Shape(5, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}).SolidFill(7);
    m.Shape(6, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    m.Element(7, ElementKind::GroupedHole).SolidFill(2);
    m.Line(8, {0, 0, 0}, {4, 2, 0}).Description(L"has a Detail Callout inside");
    m.Element(9, ElementKind::None);
    m_registration = std::make_unique<ScopedFile>(f);
    m_file = OpenLoaded(f.Path());
    m_file->GetDictionaryModel().FillSections(DgnModelSections::All);
    m_model = m_file->LoadRootModelById(nullptr, 0, true, true);
  }

  ElementHandle Handle(ElementId id) { return ElementHandle(id, m_model); }

  std::unique_ptr<ScopedFile> m_registration;
  DgnFilePtr m_file;
  DgnModel* m_model = nullptr;
};

TEST_F(HandlerQueryTest, CellQueriesAnswerPerElement) {
  ElementHandle cell = Handle(1);
  auto* query = dynamic_cast<ICellQuery*>(cell.GetHandler());
  ASSERT_NE(query, nullptr);
  EXPECT_TRUE(query->IsNormalCell(cell));
  EXPECT_FALSE(query->IsSharedCell(cell));
  EXPECT_FALSE(query->IsSharedCellDefinition(cell));
  WChar name[512];
  ASSERT_EQ(query->ExtractName(name, 512, cell), SUCCESS);
  EXPECT_EQ(WString(name), WString(L"A very long cell name"));
  WChar small[7];
  ASSERT_EQ(query->ExtractName(small, 7, cell), SUCCESS);
  EXPECT_EQ(WString(small), WString(L"A very"));
  EXPECT_EQ(query->ExtractName(nullptr, 7, cell), ERROR);
  DVec3d scale;
  ASSERT_EQ(query->ExtractScale(scale, cell), SUCCESS);
  EXPECT_TRUE(scale.IsEqual(DVec3d{2, 3, 4}));

  DisplayHandler* display = cell.GetHandler()->GetDisplayHandler();
  DPoint3d origin;
  display->GetTransformOrigin(cell, origin);
  EXPECT_TRUE(origin.IsEqual(DPoint3d{1, 2, 3}));
  RotMatrix rotation;
  display->GetOrientation(cell, rotation);
  EXPECT_TRUE(
      rotation.IsEqual(RotMatrix::FromRowValues(0, -1, 0, 1, 0, 0, 0, 0, 1)));

  WString description;
  cell.GetHandler()->GetDescription(cell, description, 10000);
  EXPECT_EQ(description, WString(L"Label"));
}

TEST_F(HandlerQueryTest, SharedCellInstancesFindTheirDefinitions) {
  ElementHandle door = Handle(2);
  auto* query = dynamic_cast<ISharedCellQuery*>(door.GetHandler());
  ASSERT_NE(query, nullptr);
  ElementRefP definition = query->GetDefinition(door, *m_file);
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->GetElementId(), 900u);
  ElementHandle defHandle(definition, &m_file->GetDictionaryModel());
  auto* cellQuery = dynamic_cast<ICellQuery*>(defHandle.GetHandler());
  ASSERT_NE(cellQuery, nullptr);
  EXPECT_TRUE(cellQuery->IsSharedCellDefinition(defHandle));
  EXPECT_TRUE(ChildElemIter(defHandle).IsValid());

  ElementId id = 0;
  EXPECT_EQ(query->GetDefinitionId(door, id), SUCCESS);
  EXPECT_EQ(id, 900u);
  const SCOverride* overrides = query->GetSharedCellOverrides(door);
  ASSERT_NE(overrides, nullptr);
  EXPECT_EQ(overrides->flags, 0x9);
  EXPECT_EQ(reinterpret_cast<const Byte*>(overrides)[0] & 0x1,
            0x1); // bit 0 of the first byte
  EXPECT_FALSE(dynamic_cast<ICellQuery*>(door.GetHandler())->IsAnonymous(door));
  WChar name[512];
  dynamic_cast<ICellQuery*>(door.GetHandler())->ExtractName(name, 512, door);
  EXPECT_EQ(WString(name), WString(L"DOOR"));

  ElementHandle anonymous = Handle(3);
  EXPECT_TRUE(dynamic_cast<ICellQuery*>(anonymous.GetHandler())
                  ->IsAnonymous(anonymous));
  EXPECT_EQ(query->GetSharedCellOverrides(anonymous), nullptr);
  EXPECT_NE(query->GetDefinition(anonymous, *m_file), nullptr);

  ElementHandle missing = Handle(4);
  EXPECT_EQ(query->GetDefinition(missing, *m_file), nullptr);
  id = 0;
  EXPECT_EQ(query->GetDefinitionId(missing, id), SUCCESS);
  EXPECT_EQ(id, 999u);
  EXPECT_EQ(query->GetDefinitionId(Handle(1), id), ERROR); // not an instance
}

TEST_F(HandlerQueryTest, SolidFillAndGroupedHoles) {
  auto fill = [&](ElementId id, UInt32& color) {
    ElementHandle element = Handle(id);
    auto* query = dynamic_cast<IAreaFillPropertiesQuery*>(element.GetHandler());
    return query != nullptr && query->GetSolidFill(element, &color);
  };
  UInt32 color = 0;
  EXPECT_TRUE(fill(5, color));
  EXPECT_EQ(color, 7u);
  color = 99;
  EXPECT_FALSE(fill(6, color));
  EXPECT_EQ(color, 99u);
  EXPECT_TRUE(fill(7, color));
  EXPECT_EQ(color, 2u);
  EXPECT_TRUE(GroupedHoleHandler::IsGroupedHole(Handle(7)));
  EXPECT_FALSE(GroupedHoleHandler::IsGroupedHole(Handle(5)));
  EXPECT_FALSE(GroupedHoleHandler::IsGroupedHole(ElementHandle()));
}

TEST_F(HandlerQueryTest, DescriptionIsPerElementWithTheTypeNameAsDefault) {
  WString text;
  Handle(8).GetHandler()->GetDescription(Handle(8), text, 10000);
  EXPECT_TRUE(text.Contains(L"Detail Callout"));
  Handle(6).GetHandler()->GetDescription(Handle(6), text, 10000);
  EXPECT_EQ(text, WString(L"Shape"));
  Handle(8).GetHandler()->GetDescription(Handle(8), text, 3);
  EXPECT_EQ(text, WString(L"has"));
  Handle(8).GetHandler()->GetDescription(ElementHandle(), text, 100);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(Handle(9).GetHandler(), nullptr); // an element without a handler
  EXPECT_TRUE(Handle(9).IsValid());
}

TEST_F(HandlerQueryTest, ElementRangeUnderATransform) {
  ElementHandle line = Handle(8);
  DisplayHandler* display = line.GetHandler()->GetDisplayHandler();
  DRange3d range;
  ASSERT_EQ(display->CalcElementRange(line, range, nullptr), SUCCESS);
  EXPECT_TRUE(range.high.IsEqual(DPoint3d{4, 2, 0}));
  Transform turnAndShift = Transform::From(
      RotMatrix::FromAxisAndRotationAngle(2, 3.14159265358979323846 / 2),
      DPoint3d{100, 0, 0});
  ASSERT_EQ(display->CalcElementRange(line, range, &turnAndShift), SUCCESS);
  EXPECT_TRUE(range.low.IsEqual(DPoint3d{98, 0, 0}));
  EXPECT_TRUE(range.high.IsEqual(DPoint3d{100, 4, 0}));
}

} // namespace
