// The geometry of elements as the handlers answer it: curves of every curve
// kind, computed ranges, flattening, elements made from curves, dropping and
// the area pattern query.
#include <cmath>

#include "DgnPlatformStandIn/ElementGeometry.h"
#include "DgnPlatformTesting/Faults.h"
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::BsplineCurvePayload;
using standin::ElementKind;
using standin::testing::ScopedFile;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tolerance is absolute and applies to each coordinate by itself. Passing 0 demands exact
// equality.
void ExpectNear(const DPoint3d& a, const DPoint3d& b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Axis 2 is z, so (x, y) goes to (-y, x): (10, 0) becomes (0, 10). The cosine of kPi / 2 is not
// exactly zero in floating point, so results are compared with a tolerance.
RotMatrix QuarterTurn() {
  return RotMatrix::FromAxisAndRotationAngle(2, kPi / 2);
}

// Each test builds, registers and opens its own copy of the file, so a test may change what it
// likes without affecting the others.
class ElementGeometryTest : public ::testing::Test {
protected:
  // Registration must come before opening, since the file is opened by its path. The order in
  // which the members are declared ensures this, not the order written here.
  ElementGeometryTest()
      : m_registration(Build()), m_file(OpenLoaded(L"C:\\g\\curves.dgn")) {
    m_model = m_file->LoadRootModelById(nullptr, 0, true, true);
  }

  static FileBuilder Build() {
    FileBuilder f(L"C:\\g\\curves.dgn");
    ElementBuilder& inner = f.Dictionary().SharedCellDefinition(901, L"INNER");
    // A quarter of the unit circle, from (1, 0) to (0, 1). Inside DOOR it is shifted by 5 in y and
    // so covers x 0 to 1 and y 5 to 6.
    inner.Child(Arc(DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0,
                                            kPi / 2))
                    .Level(3));
    ElementBuilder& door = f.Dictionary().SharedCellDefinition(900, L"DOOR");
    door.Child(Line({0, 0, 0}, {10, 0, 0}).Level(64));
    // Refers to INNER by id and name, so drawing DOOR takes two levels of shared cells. The range
    // and drop tests depend on this nesting.
    ElementBuilder nested = ElementBuilder(ElementKind::SharedCellInstance)
                                .Payload(standin::SharedCellPayload{
                                    901, L"INNER", false, {}, false, {}});
    door.Child(nested.Origin({0, 5, 0}));

    ModelBuilder& m = f.Model(0, L"Default").Is3d(true).TreatAs3d(true);
    m.Line(1, {0, 0, 0}, {10, 0, 0});
    m.LineString(2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // Four corners without a repeated first point, to check that the curves get closed on the way
    // out. It is also the patterned element that the last test asks for.
    m.Shape(3, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}).Pattern();
    m.Arc(4,
          DEllipse3d::FromVectors({0, 0, 0}, {5, 0, 0}, {0, 5, 0}, 0, kPi / 2));
    m.Ellipse(5, DEllipse3d::FromVectors({0, 0, 0}, {4, 0, 0}, {0, 2, 0}, 0,
                                         2 * kPi));
    // A regular zigzag; the drawn points are (0,0) (1,1) (2,0) (3,1) (4,0).
    m.Curve(6, {{-2, 0, 0},
                {-1, 1, 0},
                {0, 0, 0},
                {1, 1, 0},
                {2, 0, 0},
                {3, 1, 0},
                {4, 0, 0},
                {5, 1, 0},
                {6, 0, 0}});
    // The two empty lists leave out weights and knots, so the curve is non-rational and its knots
    // are generated as uniform ones.
    m.BsplineCurve(
        7, BsplineCurvePayload{
               3, true, {{2, 0, 0}, {4, 2, 0}, {2, 4, 0}, {0, 2, 0}}, {}, {}});
    // The arc's centre is (1, 1) and its first vector points down, so it starts at (1, 0), where
    // the line ends, and runs to (2, 1).
    m.ComplexChain(8, {Line({0, 0, 0}, {1, 0, 0}),
                       Arc(DEllipse3d::FromVectors({1, 1, 0}, {0, -1, 0},
                                                   {1, 0, 0}, 0, kPi / 2))});
    // The line leads from (2, 2) back to the start of the line string, so the two components
    // together close the loop.
    m.ComplexShape(9, {LineString({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}),
                       Line({2, 2, 0}, {0, 0, 0})});
    m.PointString(10, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    m.PointCloud(11, {{5, 5, 5}, {6, 6, 6}});
    m.Point(12, {7, 8, 9});
    m.GroupedHole(
        13, Shape({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}),
        {Shape({{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 2, 0}})});
    // The two offsets are the profiles, one on each side of the path, and each becomes a line
    // string of its own when the element is dropped.
    m.MultiLine(14, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {1, -1})
        .Level(4)
        .Color(6);
    m.NormalCell(15, L"Box")
        .Child(Line({0, 0, 0}, {1, 0, 0}).Level(2))
        .Child(Text(L"A", {3, 3, 0}).Level(9));
    m.Dimension(16, {Line({0, 0, 0}, {5, 0, 0}), Text(L"5", {2, 1, 0})});
    // Level 7 together with this override replaces the children's levels 64 and 3 when the cell is
    // dropped. The rotation and the origin at x = 100 make any mistake in placement visible.
    m.SharedCellInstance(17, door)
        .Level(7)
        .Overrides(0x1)
        .Origin({100, 0, 0})
        .Rotation(QuarterTurn());
    m.Element(18, ElementKind::Mesh);
    // The second vector rises in z as it runs in y, so the ellipse is tilted out of its plane.
    // That gives it a z extent and makes flattening change its shape.
    m.Arc(19,
          DEllipse3d::FromVectors({0, 0, 5}, {3, 0, 0}, {0, 2, 2}, 0, 2 * kPi))
        .Level(5)
        .Color(3);
    return f;
  }

  ElementHandle Handle(ElementId id) { return ElementHandle(id, m_model); }
  // The result owns the curves, so a caller that keeps a reference or pointer into them must first
  // store it in a variable. Otherwise the geometry goes away at the end of the statement.
  CurveVectorPtr Curves(ElementId id) {
    return ICurvePathQuery::ElementToCurveVector(Handle(id));
  }

  // Declared before m_file so that it is constructed first and destroyed last: the file is open
  // only while it is registered.
  ScopedFile m_registration;
  DgnFilePtr m_file;
  DgnModel* m_model = nullptr;
};

// -- Curves -------------------------------------------------------------------

TEST_F(ElementGeometryTest, EveryCurveKindGivesItsCurves) {
  using CV = CurveVector;
  using CP = ICurvePrimitive;
  struct Case {
    ElementId id;
    CV::BoundaryType boundary;
    CP::CurvePrimitiveType single; // Invalid: several primitives
    size_t primitives;
  };
  // The boundary follows the kind of element, not the shape of its curve: a full ellipse is an
  // outer loop, a point is an open line, and point strings and clouds have no boundary at all. The
  // hole's two entries are whole loops, not single primitives.
  const Case cases[] = {
      {1, CV::BOUNDARY_TYPE_Open, CP::CURVE_PRIMITIVE_TYPE_Line, 1},
      {2, CV::BOUNDARY_TYPE_Open, CP::CURVE_PRIMITIVE_TYPE_LineString, 1},
      {3, CV::BOUNDARY_TYPE_Outer, CP::CURVE_PRIMITIVE_TYPE_LineString, 1},
      {4, CV::BOUNDARY_TYPE_Open, CP::CURVE_PRIMITIVE_TYPE_Arc, 1},
      {5, CV::BOUNDARY_TYPE_Outer, CP::CURVE_PRIMITIVE_TYPE_Arc, 1},
      {6, CV::BOUNDARY_TYPE_Open, CP::CURVE_PRIMITIVE_TYPE_BsplineCurve, 1},
      {7, CV::BOUNDARY_TYPE_Outer, CP::CURVE_PRIMITIVE_TYPE_BsplineCurve, 1},
      {8, CV::BOUNDARY_TYPE_Open, CP::CURVE_PRIMITIVE_TYPE_Invalid, 2},
      {9, CV::BOUNDARY_TYPE_Outer, CP::CURVE_PRIMITIVE_TYPE_Invalid, 2},
      {10, CV::BOUNDARY_TYPE_None, CP::CURVE_PRIMITIVE_TYPE_PointString, 1},
      {11, CV::BOUNDARY_TYPE_None, CP::CURVE_PRIMITIVE_TYPE_PointString, 1},
      {12, CV::BOUNDARY_TYPE_Open, CP::CURVE_PRIMITIVE_TYPE_Line, 1},
      {13, CV::BOUNDARY_TYPE_ParityRegion, CP::CURVE_PRIMITIVE_TYPE_Invalid, 2},
  };
  for (const Case& c : cases) {
    CurveVectorPtr curves = Curves(c.id);
    // Stops the test here, because the checks that follow would go through a null pointer. The id
    // in each message tells which case failed.
    ASSERT_TRUE(curves.IsValid()) << c.id;
    EXPECT_EQ(curves->GetBoundaryType(), c.boundary) << c.id;
    // Despite its name this answers the type of the only primitive, and Invalid when there are
    // several or when the content is nested loops.
    EXPECT_EQ(curves->HasSingleCurvePrimitive(), c.single) << c.id;
    EXPECT_EQ(curves->size(), c.primitives) << c.id;
  }
  // No curves: a multi-line (it drops to its lines), a cell, a text, an empty handle.
  for (ElementId id : {14, 15, 16, 17, 18})
    EXPECT_TRUE(Curves(id).IsNull()) << id;
  EXPECT_TRUE(ICurvePathQuery::ElementToCurveVector(ElementHandle()).IsNull());
}

TEST_F(ElementGeometryTest, CurvesHoldWhatTheElementsStore) {
  // A shape is closed even when its last point does not repeat the first.
  CurveVectorPtr shapeCurves = Curves(3);
  // The reference points into shapeCurves, which therefore has to stay alive in a variable of its
  // own. The same holds for the other curves in this test.
  const bvector<DPoint3d>& shape = *shapeCurves->front()->GetLineStringCP();
  ASSERT_EQ(shape.size(), 5u);
  EXPECT_TRUE(shape.back().IsEqual(shape.front()));
  // A point is a line whose two ends are exactly equal.
  CurveVectorPtr pointCurves = Curves(12);
  const DSegment3d& point = *pointCurves->front()->GetLineCP();
  EXPECT_TRUE(point.point[0].IsEqual(DPoint3d{7, 8, 9}));
  EXPECT_TRUE(point.point[1].IsEqual(point.point[0]));
  // A complex chain gives its components' curves in order.
  CurveVectorPtr chain = Curves(8);
  EXPECT_NE(chain->front()->GetLineCP(), nullptr);
  EXPECT_NE((*chain)[1]->GetArcCP(), nullptr);
  // A grouped hole: the outer loop, then the hole.
  CurveVectorPtr hole = Curves(13);
  // Each loop of the region is wrapped in a primitive of its own, so it has to be reached through
  // its child curve vector.
  EXPECT_EQ(hole->front()->GetChildCurveVectorCP()->GetBoundaryType(),
            CurveVector::BOUNDARY_TYPE_Outer);
  EXPECT_EQ((*hole)[1]->GetChildCurveVectorCP()->GetBoundaryType(),
            CurveVector::BOUNDARY_TYPE_Inner);
  // A closed B-spline keeps its shape: order, poles and closure.
  CurveVectorPtr bsplineCurves = Curves(7);
  const MSBsplineCurve& bspline = *bsplineCurves->front()->GetBsplineCurveCP();
  EXPECT_EQ(bspline.GetOrder(), 3);
  EXPECT_EQ(bspline.GetNumPoles(), 4);
  EXPECT_TRUE(bspline.IsClosed());
  // A closed curve has poles + 2 * order - 1 knots, here 4 + 6 - 1 = 9, because the knots continue
  // past both ends of the period.
  EXPECT_EQ(bspline.GetNumKnots(), 9);
}

TEST_F(ElementGeometryTest, CurveElementIsACubicThroughItsDrawnPoints) {
  CurveVectorPtr curves = Curves(6);
  const MSBsplineCurve& curve = *curves->front()->GetBsplineCurveCP();
  // Drawn points (0,0) (1,1) (2,0) (3,1) (4,0): 4 spans, 13 poles.
  EXPECT_EQ(curve.GetOrder(), 4);
  // Each span of a cubic takes three poles beyond the one it shares with its neighbour: 3 * 4 + 1
  // = 13. The two outer stored points at each end shape the tangents and are not drawn.
  ASSERT_EQ(curve.GetNumPoles(), 13);
  const DPoint3d drawn[] = {
      {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
  // Every third pole is a drawn point, and the two between them are inner controls. The drawn
  // points must be hit exactly, not just approximately.
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(curve.GetPole(3 * i).IsEqual(drawn[i])) << i;
  ExpectNear(curve.StartPoint(), drawn[0], 1e-15);
  ExpectNear(curve.EndPoint(), drawn[4], 1e-15);
  // All spans cover an equal share of the parameter, so the middle fraction falls on the third of
  // the five drawn points.
  ExpectNear(curve.FractionToPoint(0.5), drawn[2], 1e-15);
  // At (1,1) the chords around turn by the same angle on both sides, so the
  // tangent is horizontal: the inner controls beside it share its y.
  EXPECT_NEAR(curve.GetPole(2).y, 1.0, 1e-15);
  EXPECT_NEAR(curve.GetPole(4).y, 1.0, 1e-15);

  // Straight stored points give a straight curve.
  std::vector<DPoint3d> line;
  // Seven points on y = 2x leave three drawn ones, so two spans. The fractions tested lie inside
  // the spans, where a wrong tangent would pull the curve off the line.
  for (int i = 0; i < 7; ++i)
    line.push_back(DPoint3d{double(i), 2.0 * i, 0});
  MSBsplineCurve straight{};
  ASSERT_EQ(standin::CurveElementToBspline(line.data(), line.size(), straight),
            SUCCESS);
  for (double f : {0.1, 0.45, 0.9}) {
    DPoint3d p = straight.FractionToPoint(f);
    EXPECT_NEAR(p.y, 2 * p.x, 1e-12);
  }
  // This curve is a plain object with memory of its own and no owning pointer, so it has to be
  // released by hand. It is then reused for the call that fails.
  straight.ReleaseMem();
  EXPECT_EQ(standin::CurveElementToBspline(line.data(), 5, straight),
            ERROR); // fewer than 6 points
}

TEST(StoredKnotsTest, FullKnotsFromInteriorKnots) {
  struct Case {
    std::vector<double> interior;
    int poles, order;
    bool closed;
    std::vector<double> knots;
  };
  // An open curve repeats 0 and 1 order times each and needs poles - order interior knots. A
  // closed one needs poles - 1 and continues the period by order - 1 knots on both sides: with 0.1
  // and 0.6 at order 2, 0.6 - 1 = -0.4 goes in front and 0.1 + 1 = 1.1 behind.
  const Case cases[] = {
      {{0.25, 0.5}, 5, 3, false, {0, 0, 0, 0.25, 0.5, 1, 1, 1}},
      {{}, 4, 4, false, {0, 0, 0, 0, 1, 1, 1, 1}},
      {{0.25, 0.5, 0.75},
       4,
       3,
       true,
       {-0.5, -0.25, 0, 0.25, 0.5, 0.75, 1, 1.25, 1.5}},
      {{0.1, 0.6}, 3, 2, true, {-0.4, 0, 0.1, 0.6, 1, 1.1}},
      {{0.5}, 5, 3, false, {}}, // two interior knots needed
      {{0.5}, 4, 3, true, {}},
  };
  for (const Case& c : cases) {
    std::vector<double> knots =
        standin::FullKnotsFromInterior(c.interior, c.poles, c.order, c.closed);
    // Where the number of interior knots does not fit, the answer is an empty list: the sizes
    // agree at 0 and the loop below has nothing to compare.
    ASSERT_EQ(knots.size(), c.knots.size()) << c.poles << " " << c.order;
    for (size_t i = 0; i < knots.size(); ++i)
      EXPECT_NEAR(knots[i], c.knots[i], 1e-15) << i;
  }
}

TEST_F(ElementGeometryTest, CurveExtractionIsAFaultSite) {
  standin::testing::ScopedFaults faults;
  // The fault is tied to element 2, so other elements convert normally, and it strikes just once.
  faults.Arm(standin::faults::Site::ElementToCurveVector, 2);
  // The handle is made outside the guarded call: the jump out of the fault
  // abandons whatever the call had built.
  ElementHandle two = Handle(2);
  // Set right after the guarded call. If it stays false, control really left from inside the call
  // and did not come back first.
  bool returned = false;
  EXPECT_TRUE(standin::testing::RunCatchingMemoryFault([&] {
    ICurvePathQuery::ElementToCurveVector(two);
    returned = true;
  }));
  EXPECT_FALSE(returned);
  EXPECT_FALSE(standin::testing::RunCatchingMemoryFault(
      [&] { EXPECT_TRUE(Curves(1).IsValid()); }));
  EXPECT_FALSE(standin::testing::RunCatchingMemoryFault(
      [&] { EXPECT_TRUE(Curves(2).IsValid()); })); // used up
}

// -- Ranges -------------------------------------------------------------------

TEST_F(ElementGeometryTest, RangesAreComputedFromTheGeometry) {
  DisplayHandler* display = Handle(1).GetHandler()->GetDisplayHandler();
  DRange3d range;
  // The tilted full ellipse 19: x +- 3, y +- 2, z 5 +- 2.
  ASSERT_EQ(display->CalcElementRange(Handle(19), range, nullptr), SUCCESS);
  ExpectNear(range.low, DPoint3d{-3, -2, 3}, 1e-12);
  ExpectNear(range.high, DPoint3d{3, 2, 7}, 1e-12);
  // Turned a quarter about z: x and y swap.
  Transform turn = Transform::From(QuarterTurn());
  // The transform acts on the geometry before it is measured. The new x is -y, so its low end is
  // -2, and the new y is the old x, so its low end is -3.
  ASSERT_EQ(display->CalcElementRange(Handle(19), range, &turn), SUCCESS);
  ExpectNear(range.low, DPoint3d{-2, -3, 3}, 1e-12);

  // A closed uniform quadratic B-spline on a diamond of poles 0 to 4 runs
  // through the edge midpoints and bulges to 0.5 and 3.5 (the curve's
  // extent, not its poles').
  ASSERT_EQ(display->CalcElementRange(Handle(7), range, nullptr), SUCCESS);
  // Near the pole (2, 0) the curve runs from (1, 1) to (3, 1), and halfway it is at y = 0.25 * 1 +
  // 0.5 * 0 + 0.25 * 1 = 0.5. By symmetry the other sides come to 0.5 and 3.5 too.
  ExpectNear(range.low, DPoint3d{0.5, 0.5, 0}, 1e-12);
  ExpectNear(range.high, DPoint3d{3.5, 3.5, 0}, 1e-12);
  // The range stored in the element is kept in whole numbers rounded outwards, so it is wider than
  // the computed one. Index 0 is the low x and index 3 the high x.
  const MSElement* stored = Handle(7).GetUnstableMSElementCP();
  EXPECT_EQ(stored->GetRangeValue(0), 0); // floor(0.5)
  EXPECT_EQ(stored->GetRangeValue(3), 4); // ceil(3.5)

  // The shared-cell instance: the definition's line (0..10 along x) and the
  // nested quarter arc at (0, 5), turned a quarter and moved to x = 100.
  ASSERT_EQ(display->CalcElementRange(Handle(17), range, nullptr), SUCCESS);
  // The arc covers x 0 to 1 and y 5 to 6 in the definition. The turn takes that to x -6 to -5 and
  // y 0 to 1, and the move to x 94 to 95. The line becomes x = 100 with y 0 to 10.
  ExpectNear(range.low, DPoint3d{94, 0, 0}, 1e-12);
  ExpectNear(range.high, DPoint3d{100, 10, 0}, 1e-12);

  // A cell from its children; a mesh from its stored range.
  ASSERT_EQ(display->CalcElementRange(Handle(15), range, nullptr), SUCCESS);
  // The line reaches only (1, 0), so the upper corner comes from the text's origin at (3, 3).
  // Nothing is rotated here, hence the tolerance of 0.
  ExpectNear(range.high, DPoint3d{3, 3, 0}, 0);
  EXPECT_EQ(display->CalcElementRange(Handle(18), range, nullptr), SUCCESS);
  EXPECT_EQ(display->CalcElementRange(ElementHandle(), range, nullptr), ERROR);
}

// -- Flattening ----------------------------------------------------------------

TEST_F(ElementGeometryTest, ConvertTo2dFlattensACopyOfTheElement) {
  // The flattening transform keeps the xy rows of a turn and zeroes z.
  Transform flatten =
      Transform::FromRowValues(0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
  EditElementHandle target(Handle(19));
  target.GetHandler()->ConvertTo2d(target, flatten, DVec3d{0, 0, 1});
  // The handle started from a stored element. After the conversion it has a descriptor of its own
  // that holds the flattened copy, while id and model still name the source.
  ASSERT_NE(target.GetElementDescrCP(), nullptr);
  EXPECT_EQ(target.GetElementId(), 19u);
  EXPECT_EQ(target.GetDgnModelP(), m_model);
  const MSElement* el = target.GetUnstableMSElementCP();
  EXPECT_EQ(el->GetLevel(), 5u);
  EXPECT_EQ(el->GetColor(), 3u);
  // Indexes 2 and 5 are the low and high z of the stored range, which must be brought up to date
  // along with the geometry.
  EXPECT_EQ(el->GetRangeValue(2), 0);
  EXPECT_EQ(el->GetRangeValue(5), 0);
  CurveVectorPtr flatCurves = ICurvePathQuery::ElementToCurveVector(target);
  const DEllipse3d& flat = *flatCurves->front()->GetArcCP();
  // The rows give x = -y, y = x and z = 0, so (3, 0, 0) becomes (0, 3, 0) and (0, 2, 2) becomes
  // (-2, 0, 0). The factors are only 0, 1 and -1, so the comparison can be exact.
  EXPECT_TRUE(flat.center.IsEqual(DPoint3d{0, 0, 0}));
  EXPECT_TRUE(flat.vector0.IsEqual(DVec3d{0, 3, 0}));
  EXPECT_TRUE(flat.vector90.IsEqual(DVec3d{-2, 0, 0}));
  // The stored element is untouched.
  EXPECT_EQ(Curves(19)->front()->GetArcCP()->center.z, 5);

  // A cell flattens with its children; an empty handle stays empty.
  EditElementHandle cell(Handle(15));
  cell.GetHandler()->ConvertTo2d(
      cell, Transform::FromRowValues(1, 0, 0, 0, 0, 1, 0, 7, 0, 0, 0, 0),
      DVec3d{0, 0, 1});
  // The iterator begins at the first child, the line from the origin. The transform adds 7 to y,
  // so its start must now be at (0, 7, 0).
  ChildElemIter child(cell);
  EXPECT_TRUE(ICurvePathQuery::ElementToCurveVector(child)
                  ->front()
                  ->GetLineCP()
                  ->point[0]
                  .IsEqual(DPoint3d{0, 7, 0}));
  // Calling the handler on a handle without an element must do nothing and must not fail.
  EditElementHandle empty;
  Handle(1).GetHandler()->ConvertTo2d(empty, flatten, DVec3d{0, 0, 1});
  EXPECT_FALSE(empty.IsValid());
}

// -- Elements from curves --------------------------------------------------------

TEST_F(ElementGeometryTest, ToElementMakesTheElementOfEachCurveForm) {
  using CV = CurveVector;
  auto single = [](CV::BoundaryType type, ICurvePrimitivePtr primitive) {
    return CV::Create(type, primitive);
  };
  // Three different corners with the first one repeated, all at z = 5. The same points are used as
  // an open path, an outer loop and a point string, so only the boundary and primitive types can
  // decide the kind of element.
  std::vector<DPoint3d> square = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 0, 5}};
  CurveVectorPtr chain = CV::Create(CV::BOUNDARY_TYPE_Open);
  chain->Add(ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, 1, 0, 0)));
  chain->Add(ICurvePrimitive::CreateLineString(
      std::vector<DPoint3d>{{1, 0, 0}, {2, 1, 0}}));
  // The circle around (0.6, 0.3) with radius 0.1 lies wholly inside the outer triangle, which
  // makes this a valid loop with a hole.
  CurveVectorPtr region = CV::Create(CV::BOUNDARY_TYPE_ParityRegion);
  region->Add(single(CV::BOUNDARY_TYPE_Outer,
                     ICurvePrimitive::CreateLineString(square)));
  region->Add(single(CV::BOUNDARY_TYPE_Inner,
                     ICurvePrimitive::CreateArc(
                         DEllipse3d::FromCenterRadiusXY({0.6, 0.3, 5}, 0.1))));
  struct Case {
    CurveVectorPtr curves;
    ElementKind kind;
    size_t children;
  };
  // The same full circle becomes an arc when it is open and an ellipse when it is an outer
  // boundary. Several primitives or loops make a complex element with one child for each.
  const Case cases[] = {
      {single(CV::BOUNDARY_TYPE_Open,
              ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, 1, 1, 1))),
       ElementKind::Line, 0},
      {single(CV::BOUNDARY_TYPE_Open,
              ICurvePrimitive::CreateLineString(square)),
       ElementKind::LineString, 0},
      {single(CV::BOUNDARY_TYPE_Outer,
              ICurvePrimitive::CreateLineString(square)),
       ElementKind::Shape, 0},
      {single(CV::BOUNDARY_TYPE_Open,
              ICurvePrimitive::CreateArc(
                  DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 1))),
       ElementKind::Arc, 0},
      {single(CV::BOUNDARY_TYPE_Outer,
              ICurvePrimitive::CreateArc(
                  DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 1))),
       ElementKind::Ellipse, 0},
      {single(CV::BOUNDARY_TYPE_None,
              ICurvePrimitive::CreatePointString(square)),
       ElementKind::PointString, 0},
      {chain, ElementKind::ComplexChain, 2},
      {region, ElementKind::GroupedHole, 2},
  };
  // A multi-line serves as template for all the other kinds: only its level and colour are taken
  // over, not its kind or its geometry.
  ElementHandle templateElement = Handle(14); // level 4, colour 6
  for (const Case& c : cases) {
    EditElementHandle made;
    ASSERT_EQ(DraftingElementSchema::ToElement(made, *c.curves,
                                               &templateElement, true, m_model),
              SUCCESS)
        << int(c.kind);
    EXPECT_EQ(made.GetData()->kind, c.kind);
    EXPECT_EQ(made.GetData()->children.size(), c.children);
    // The new element has a model but is not stored in it yet, so it still has id 0.
    EXPECT_EQ(made.GetElementId(), 0u);
    EXPECT_EQ(made.GetDgnModelP(), m_model);
    EXPECT_EQ(made.GetUnstableMSElementCP()->GetLevel(), 4u);
    EXPECT_EQ(made.GetUnstableMSElementCP()->GetColor(), 6u);
    EXPECT_TRUE(made.GetUnstableMSElementCP()->IsGraphic());
    // Its curves give back the same geometry.
    DRange3d expected, actual;
    // Comparing ranges checks the way there and back for all the kinds with the same code,
    // whatever primitives they consist of.
    ASSERT_TRUE(c.curves->GetRange(expected));
    ASSERT_TRUE(ICurvePathQuery::ElementToCurveVector(made)->GetRange(actual));
    ExpectNear(actual.low, expected.low, 1e-12);
    ExpectNear(actual.high, expected.high, 1e-12);
  }
  // In a 2D target the curves lose their z; no template means zero symbology.
  EditElementHandle flat;
  // The region lies at z = 5, so a high z of 0 proves that the z was really dropped and not just
  // ignored.
  ASSERT_EQ(
      DraftingElementSchema::ToElement(flat, *region, nullptr, false, m_model),
      SUCCESS);
  EXPECT_EQ(flat.GetUnstableMSElementCP()->GetRangeValue(5), 0);
  EXPECT_EQ(flat.GetUnstableMSElementCP()->GetLevel(), 0u);
  // Curves without any primitive give no element, and the handle must stay unset after the error.
  EditElementHandle none;
  EXPECT_EQ(
      DraftingElementSchema::ToElement(
          none, *CV::Create(CV::BOUNDARY_TYPE_Open), nullptr, true, m_model),
      ERROR);
  EXPECT_FALSE(none.IsValid());
}

// -- Dropping ----------------------------------------------------------------------

TEST_F(ElementGeometryTest, DropOptionsApplyToTheirKinds) {
  struct Case {
    ElementId id;
    UInt32 options;
    StatusInt status;
    size_t pieces;
  };
  // The options overlap: the general one for complex elements also drops multi-lines and shared
  // cells. On cell 17 it goes down a single level and leaves the nested instance whole, while the
  // shared-cell option goes on to the arc inside. A plain line has nothing to drop, whatever the
  // options.
  const Case cases[] = {
      {14, DropGeometry::OPTION_Mlines, SUCCESS,
       2}, // one line string per profile
      {14, DropGeometry::OPTION_Complex, SUCCESS, 2},
      {14, DropGeometry::OPTION_SharedCells, ERROR, 0},
      {17, DropGeometry::OPTION_SharedCells, SUCCESS,
       2}, // the line and the nested arc
      {17, DropGeometry::OPTION_Complex, SUCCESS,
       2}, // the line and the nested instance
      {8, DropGeometry::OPTION_Complex, SUCCESS, 2},
      {8, DropGeometry::OPTION_Mlines, ERROR, 0},
      {15, DropGeometry::OPTION_NormalCells, SUCCESS, 2},
      {16, DropGeometry::OPTION_Dimensions, SUCCESS, 2},
      {13, DropGeometry::OPTION_Complex, SUCCESS, 2},
      {1,
       DropGeometry::OPTION_Complex | DropGeometry::OPTION_Mlines |
           DropGeometry::OPTION_SharedCells,
       ERROR, 0},
  };
  for (const Case& c : cases) {
    DropGeometryPtr drop = DropGeometry::Create();
    drop->SetOptions(c.options);
    ElementAgenda agenda;
    // This first entry must survive each drop, including the failing ones, which must leave the
    // agenda with exactly this one element.
    agenda.Insert(Handle(1)); // the drop appends
    ElementHandle element = Handle(c.id);
    EXPECT_EQ(
        element.GetHandler()->GetDisplayHandler()->Drop(element, agenda, *drop),
        c.status)
        << c.id;
    ASSERT_EQ(agenda.GetCount(), 1 + c.pieces)
        << c.id << " options " << c.options;
    // Starts at 1 to skip the entry put in beforehand, which is a stored element and does have an
    // id.
    for (size_t i = 1; i < agenda.GetCount(); ++i) {
      EXPECT_EQ(agenda[i].GetElementId(), 0u);
      EXPECT_FALSE(agenda[i].IsPersistent());
      EXPECT_EQ(agenda[i].GetDgnModelP(), m_model);
      // The pieces come from children of a complex element, but once dropped they must stand on
      // their own.
      EXPECT_FALSE(agenda[i].GetUnstableMSElementCP()->IsComponent());
    }
  }
}

TEST_F(ElementGeometryTest, DroppedPiecesArePlacedAndKeepTheirSymbology) {
  DropGeometryPtr drop = DropGeometry::Create();
  drop->SetOptions(DropGeometry::OPTION_Mlines);
  ElementAgenda lines;
  ASSERT_EQ(Handle(14).GetHandler()->GetDisplayHandler()->Drop(Handle(14),
                                                               lines, *drop),
            SUCCESS);
  // Offsets 1 (left) and -1 (right) of (0,0) (10,0) (10,10), mitred at the corner.
  CurveVectorPtr leftCurves = ICurvePathQuery::ElementToCurveVector(lines[0]);
  CurveVectorPtr rightCurves = ICurvePathQuery::ElementToCurveVector(lines[1]);
  const bvector<DPoint3d>& left = *leftCurves->front()->GetLineStringCP();
  const bvector<DPoint3d>& right = *rightCurves->front()->GetLineStringCP();
  // The path turns left at (10, 0). The left side is y = 1 and then x = 9, which meet at (9, 1).
  // The right side is y = -1 and then x = 11, which meet at (11, -1).
  const DPoint3d expectedLeft[] = {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}};
  const DPoint3d expectedRight[] = {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}};
  ASSERT_EQ(left.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    ExpectNear(left[i], expectedLeft[i], 1e-12);
    ExpectNear(right[i], expectedRight[i], 1e-12);
  }
  EXPECT_EQ(lines[0].GetUnstableMSElementCP()->GetLevel(), 4u);
  EXPECT_EQ(lines[0].GetUnstableMSElementCP()->GetColor(), 6u);
  // Type 4 is the line string in the DGN format: the piece no longer carries the type of the
  // multi-line it came from.
  EXPECT_EQ(lines[0].GetUnstableMSElementCP()->GetType(), 4);

  // The shared cell: turned a quarter and moved to x = 100; it overrides the
  // level of its children, so the pieces take its level 7.
  drop->SetOptions(DropGeometry::OPTION_SharedCells);
  ElementAgenda pieces;
  ASSERT_EQ(Handle(17).GetHandler()->GetDisplayHandler()->Drop(Handle(17),
                                                               pieces, *drop),
            SUCCESS);
  ASSERT_EQ(pieces.GetCount(), 2u);
  CurveVectorPtr lineCurves = ICurvePathQuery::ElementToCurveVector(pieces[0]);
  const DSegment3d& line = *lineCurves->front()->GetLineCP();
  // The line's far end (10, 0) turns to (0, 10) and moves to (100, 10).
  ExpectNear(line.point[0], DPoint3d{100, 0, 0}, 1e-12);
  ExpectNear(line.point[1], DPoint3d{100, 10, 0}, 1e-12);
  CurveVectorPtr arcCurves = ICurvePathQuery::ElementToCurveVector(pieces[1]);
  const DEllipse3d& arc = *arcCurves->front()->GetArcCP();
  // The centre (0, 5) turns to (-5, 0) and moves to (95, 0). The start (1, 5) goes to (-5, 1) and
  // then to (95, 1), so both placements have been applied, the nested one first.
  ExpectNear(arc.center, DPoint3d{95, 0, 0}, 1e-12);
  ExpectNear(arc.StartPoint(), DPoint3d{95, 1, 0}, 1e-12);
  for (const EditElementHandle& piece : pieces)
    EXPECT_EQ(piece.GetUnstableMSElementCP()->GetLevel(), 7u);
  DRange3d range;
  ASSERT_EQ(pieces[0].GetHandler()->GetDisplayHandler()->CalcElementRange(
                pieces[0], range, nullptr),
            SUCCESS);
  EXPECT_EQ(range.low.x, 100);
}

// -- Damaged data ------------------------------------------------------------------------

TEST(DamagedGeometryTest, BadPayloadsGiveNoCurvesAndCyclesEnd) {
  FileBuilder f(L"C:\\g\\damaged.dgn");
  // A definition that places itself: ranges, drops and queries must end.
  ElementBuilder& loop = f.Dictionary().SharedCellDefinition(800, L"LOOP");
  loop.Child(Line({0, 0, 0}, {1, 0, 0}));
  loop.Child(ElementBuilder(ElementKind::SharedCellInstance)
                 .Payload(standin::SharedCellPayload{
                     800, L"LOOP", false, {}, false, {}})
                 .Origin({1, 0, 0}));
  // One that places itself four times: without a bound on the expansions
  // every operation would cost 4^16 of them.
  ElementBuilder& branching =
      f.Dictionary().SharedCellDefinition(801, L"BRANCH");
  branching.Child(Line({0, 0, 0}, {1, 0, 0}));
  // Each level multiplies the number of placements by four, so a limit on depth alone would not
  // keep the work small.
  for (int i = 0; i < 4; ++i)
    branching.Child(ElementBuilder(ElementKind::SharedCellInstance)
                        .Payload(standin::SharedCellPayload{
                            801, L"BRANCH", false, {}, false, {}})
                        .Origin({double(i), 1, 0}));
  ModelBuilder& m = f.Model(0, L"Default");
  m.Element(1, ElementKind::Line);    // no payload
  m.Shape(2, {{0, 0, 0}, {1, 0, 0}}); // too few points
  m.BsplineCurve(
      3, BsplineCurvePayload{
             30, false, {{0, 0, 0}, {1, 0, 0}}, {}, {}}); // order too high
  m.BsplineCurve(4, BsplineCurvePayload{2,
                                        false,
                                        {{0, 0, 0}, {1, 0, 0}},
                                        {1},
                                        {}}); // one weight for two poles
  m.BsplineCurve(
      5, BsplineCurvePayload{
             2, false, {{0, 0, 0}, {1, 0, 0}}, {}, {0, 1}}); // too few knots
  m.ComplexChain(6, {});
  m.Curve(7, {{0, 0, 0}});
  m.SharedCellInstance(8, loop);
  // The kind says arc while the payload holds a line. The payload's type has to be checked before
  // it is read, and the element then has no curves.
  m.Element(9, ElementKind::Arc)
      .Payload(standin::LinePayload{}); // the wrong payload
  m.SharedCellInstance(10, branching);
  ScopedFile registration(f);
  DgnFilePtr file = OpenLoaded(f.Path());
  DgnModel* model = file->LoadRootModelById(nullptr, 0, true, true);
  // No status is checked for the ranges, since some of these elements have one and others do not.
  // The calls only have to return. Element 10 is tested separately below.
  for (ElementId id = 1; id <= 9; ++id) {
    ElementHandle element(id, model);
    EXPECT_TRUE(ICurvePathQuery::ElementToCurveVector(element).IsNull()) << id;
    DRange3d range;
    element.GetHandler()->GetDisplayHandler()->CalcElementRange(element, range,
                                                                nullptr);
  }
  ElementHandle instance(8, model);
  DRange3d range;
  ASSERT_EQ(instance.GetHandler()->GetDisplayHandler()->CalcElementRange(
                instance, range, nullptr),
            SUCCESS);
  EXPECT_EQ(range.low.x, 0);
  EXPECT_GE(range.high.x, 10); // every placement down to the nesting limit
  DropGeometryPtr drop = DropGeometry::Create();
  drop->SetOptions(DropGeometry::OPTION_SharedCells);
  ElementAgenda agenda;
  EXPECT_EQ(
      instance.GetHandler()->GetDisplayHandler()->Drop(instance, agenda, *drop),
      SUCCESS);
  // The drop goes down through the nested instances and yields one line for each level, so at
  // least ten levels must have been expanded.
  EXPECT_GE(agenda.GetCount(), 10u);
  // Counts the level callbacks. One level on its own would give a single line, so a higher count
  // shows that the query also visits nested placements.
  struct Counter : IQueryProperties {
    void EachLevel(EachLevelArg&) override { ++levels; }
    int levels = 0;
  } counter;
  PropertyContext::QueryElementProperties(instance, &counter);
  EXPECT_GT(counter.levels, 1);

  ElementHandle placedFourTimes(10, model);
  EXPECT_EQ(placedFourTimes.GetHandler()->GetDisplayHandler()->CalcElementRange(
                placedFourTimes, range, nullptr),
            SUCCESS);
  ElementAgenda pieces;
  EXPECT_EQ(placedFourTimes.GetHandler()->GetDisplayHandler()->Drop(
                placedFourTimes, pieces, *drop),
            SUCCESS);
  // The top level gives one line and its four placements one more each, which makes five. More
  // than 4 therefore means that the second level was reached for all of them, even with the bound
  // on the work.
  EXPECT_GT(pieces.GetCount(), 4u);
  Counter branchLevels;
  PropertyContext::QueryElementProperties(placedFourTimes, &branchLevels);
  EXPECT_GT(branchLevels.levels, 4);
}

// -- Area patterns ---------------------------------------------------------------------

TEST_F(ElementGeometryTest, PatternIsAnsweredForPatternedElementsOnly) {
  // The pattern query is an interface that a handler may or may not implement, so the cast can
  // give null and must be checked before use.
  auto* shape = dynamic_cast<IAreaFillPropertiesQuery*>(Handle(3).GetHandler());
  ASSERT_NE(shape, nullptr);
  PatternParamsPtr params;
  bvector<DwgHatchDefLine> hatch;
  // Starts away from zero so that the check for the origin shows that the call wrote it. The hatch
  // lines and the origin are optional outputs, and the first call passes null for both.
  DPoint3d origin{9, 9, 9};
  EXPECT_TRUE(shape->GetPattern(Handle(3), params, nullptr, nullptr, 0));
  EXPECT_TRUE(params.IsValid());
  EXPECT_TRUE(shape->GetPattern(Handle(3), params, &hatch, &origin, 0));
  EXPECT_EQ(hatch.size(), 1u);
  EXPECT_TRUE(origin.IsEqual(DPoint3d{0, 0, 0}));
  // The shape has a single pattern: it answers for 0 and has nothing for 1.
  EXPECT_FALSE(shape->GetPattern(Handle(3), params, nullptr, nullptr, 1));
  // A new pointer, because params still holds the shape's pattern. It must stay null when the
  // element has no pattern.
  PatternParamsPtr untouched;
  EXPECT_FALSE(shape->GetPattern(Handle(5), untouched, nullptr, nullptr,
                                 0)); // an unpatterned ellipse
  EXPECT_TRUE(untouched.IsNull());
}

} // namespace
