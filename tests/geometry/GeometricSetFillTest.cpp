// Geometric sets filled from an extended element's graphics: bodies first,
// then one mesh per mesh record, then the curves by colour; ids, names,
// registration, levels, the set's own answers, and bodies of both kernels
// or the one failure event of a body that cannot be restored.

#include "ContextSupport.h"
#include "WalkSupport.h"

#include "geometry/DGNGeometricSet.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "model/DGNUtilIds.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IPolygonMesh.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"
#include "vesk/testkit/KernelTestBuffers.h"
#include "vesk/testkit/RecordingEventManager.h"
#include "vesk/zeph/ZephBrep.h"

#include "Geom/CurvePrimitive.h"
#include "Geom/Polyface.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using namespace Bentley;
using standin::GraphicsPiece;

namespace {

// Builds design files in memory, walks one extended element through ElementWalk and inspects the
// geometric set that comes out. Small helpers make the graphics pieces, ExtendedFile puts them
// into element kSet, and MakeSet builds that element and hands back the set. ChildrenOf then
// resolves the children through the producer's collector, so a child that was never registered
// shows up as null. The walk also carries the level map and the record that the checks read after
// the build.
constexpr DgnPlatform::ElementId kSet = 40;
// The pieces, the element and the level table share this number, so the walk's list for this level
// shows the whole set.
constexpr std::uint32_t kLevel = 8;

// A triangle with legs of 1000 units, which is 1 m at the file's 1000 units per metre, moved along
// x.
GraphicsPiece Polyface(double x) {
  PolyfaceHeaderPtr triangle = PolyfaceHeader::CreateVariableSizeIndexed();
  triangle->Point().assign(
      {DPoint3d{0, 0, 0}, DPoint3d{1000, 0, 0}, DPoint3d{0, 1000, 0}});
  // Facet indices count from one: 1, 2, 3 name the three points just assigned.
  triangle->AddIndexedFacet(bvector<int>{1, 2, 3});
  GraphicsPiece piece;
  piece.kind = GraphicsPiece::Kind::Polyface;
  piece.polyface = triangle;
  piece.params.level = kLevel;
  piece.transform =
      Transform::FromTranslation({x, 0, 0}); // transforms differ: no merging
  return piece;
}

GraphicsPiece Curve(double y, std::uint32_t colour) {
  GraphicsPiece piece;
  piece.curves = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Open,
      ICurvePrimitive::CreateLine(DSegment3d::From({0, y, 0}, {1000, y, 0})));
  // Line and fill colour are set alike, so grouping by colour gives the same answer whichever of
  // the two it reads.
  piece.params.lineColor = colour;
  piece.params.fillColor = colour;
  piece.params.level = kLevel;
  return piece;
}

// The kind decides which kernel's body comes out: in the cases below 1 gives a Zeph body and 2 a
// Parasolid one.
GraphicsPiece Body(const std::string &buffer, std::uint32_t kind) {
  GraphicsPiece piece;
  piece.kind = GraphicsPiece::Kind::Body;
  // Copies the bytes, so the buffer may be a temporary, as it is in the overload below.
  piece.body.data.assign(buffer.begin(), buffer.end());
  piece.body.kind = kind;
  piece.params.level = kLevel;
  return piece;
}

// One piece can give several children: Body(2) is a single piece, yet its two solids end up as two
// bodies in the set.
GraphicsPiece Body(std::size_t count) {
  return Body(KernelTestBuffers::MakeSolids(count), 2);
}

// An empty list of pieces gives an element that draws nothing.
build::FileBuilder ExtendedFile(std::vector<GraphicsPiece> pieces,
                                bool is3d = true) {
  build::FileBuilder file = DesignFile();
  file.Level(kLevel).Name(L"Sets");
  file.Model(0, L"Default")
      .Is3d(is3d)
      .TreatAs3d(is3d)
      .UorPerMeter(1000)
      .Extended(kSet, std::move(pieces))
      .Level(kLevel);
  return file;
}

// Keeps the set's order and puts null where the collector doesn't know the id, so callers check
// for null before using an entry.
std::vector<IObject *> ChildrenOf(ElementWalk &walk,
                                  const DGNGeometricSet &set) {
  std::vector<IObject *> children;
  for (std::size_t i = 0; i < set.NumberOfChildren(); ++i)
    children.push_back(
        walk.design.Producer().Collector()->QueryObject(set.Child(i).Id()));
  return children;
}

// ASSERT macros need a function returning void, so this one records the failure, returns null and
// leaves it to the caller to stop.
DGNGeometricSet *MakeSet(ElementWalk &walk) {
  const ObjectList out = walk.Build(kSet);
  EXPECT_EQ(out.size(), 1u);
  return out.empty() ? nullptr : dynamic_cast<DGNGeometricSet *>(out[0]);
}

// The pieces are interleaved on purpose, so the expected order can't come from the input order.
// Seven pieces give six children: two solids from one body piece, two meshes, and one curve object
// for each of the two colours.
TEST(GeometricSetFill, BodiesThenNumberedMeshesThenTheCurvesOfEachColour) {
  ElementWalk walk(
      ExtendedFile({Polyface(0), Curve(0, 7), Body(2), Polyface(5000),
                    Curve(100, 7), Curve(200, 3), Curve(300, 7)}),
      false);
  DGNGeometricSet *set = MakeSet(walk);
  ASSERT_NE(set, nullptr);
  UTF8String base;
  // The base id is computed from the same record, so the test fixes the suffixes of the children
  // and not the form of the base.
  DGNUtil::MakeGeometryId(&walk.Record(kSet), base);
  EXPECT_EQ(set->Id(), base);
  EXPECT_EQ(set->Label(), UTF16String("Extended Element"));

  const std::vector<IObject *> children = ChildrenOf(walk, *set);
  ASSERT_EQ(children.size(), 6u);
  const std::string id = base.Str();
  // Further solids of one body are numbered from 2 ("0", then "0_2"), while meshes and colour
  // groups count from 0.
  const std::vector<std::string> ids{id + "0",      id + "0_2",
                                     id + "_eem_0", id + "_eem_1",
                                     id + "_agc_0", id + "_agc_1"};
  for (std::size_t i = 0; i < children.size(); ++i) {
    ASSERT_NE(children[i], nullptr) << i << " is registered";
    EXPECT_EQ(children[i]->Id().Str(), ids[i]);
  }
  EXPECT_NE(dynamic_cast<IBrep *>(children[0]), nullptr);
  EXPECT_EQ(children[2]->Label(), UTF16String("Extended Element_mesh_0"));
  EXPECT_EQ(children[3]->Label(), UTF16String("Extended Element_mesh_1"));
  EXPECT_NE(dynamic_cast<IPolygonMesh *>(children[3]), nullptr);
  const auto *colour3 = dynamic_cast<ICurve *>(children[4]);
  const auto *colour7 = dynamic_cast<ICurve *>(children[5]);
  ASSERT_NE(colour3, nullptr);
  ASSERT_NE(colour7, nullptr);
  // The curves come in with colours 7, 7, 3, 7. Colour 3 is listed first although it appears
  // third, and colour 7 gathers the other three lines.
  EXPECT_EQ(colour3->CurveDataCount(), 1u) << "colour 3 first";
  EXPECT_EQ(colour7->CurveDataCount(), 3u);

  // Every child once under its level, then the set.
  const std::vector<UTF8String> &members = walk.levelMembers[kLevel];
  // Six children and the set make seven; a child filed twice would make it eight.
  ASSERT_EQ(members.size(), 7u);
  EXPECT_EQ(members.back(), set->Id());
  EXPECT_EQ(walk.info.geometryId, UTF8String())
      << "the walk-order id is restored";
}

TEST(GeometricSetFill, ASetIn3dAnswersItsGeometryInfoAndIsRegisteredVisible) {
  ElementWalk walk(ExtendedFile({Curve(0, 1)}), false);
  DGNGeometricSet *set = MakeSet(walk);
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->IsVisible());
  EXPECT_TRUE(GeometryInfoData(*set).has_value());
  // Compares pointers: the collector must return this very set, not merely an object with the same
  // id.
  EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(set->Id()), set);
}

// Takes two routes to no result. The empty element goes through the normal build; the line record
// goes straight to the creator, which shows that the creator itself refuses other element types.
TEST(GeometricSetFill, AnElementOfAnotherTypeOrThatDrawsNothingMakesNoSet) {
  ElementWalk walk(ExtendedFile({}), false);
  EXPECT_TRUE(walk.Build(kSet).empty());
  IObject *out = nullptr;
  build::FileBuilder lines = DesignFile();
  lines.Model(0, L"Default").Line(kSet, {0, 0, 0}, {1, 0, 0});
  ElementWalk lineWalk(lines, false);
  DGNGeometryUtil::CreateGeometricSetObject(
      &lineWalk.Record(kSet), lineWalk.levelMembers, lineWalk.pendingSymbology,
      lineWalk.pendingStyleSets, out, nullptr, 0);
  EXPECT_EQ(out, nullptr);
}

// One body buffer for one kernel; the name becomes part of the test's name.
struct SetBodyCase {
  const char *name;
  std::uint32_t kind;
  bool damaged;
};

// Googletest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const SetBodyCase &c, std::ostream *out) { *out << c.name; }

class SetBodies : public ::testing::TestWithParam<SetBodyCase> {};

TEST_P(SetBodies,
       AreBodiesOfTheirKernelOrOneReportedFailureBesideTheOtherChildren) {
  const SetBodyCase &c = GetParam();
  // Intact or damaged, the same bytes are used for both kernels; the kind passed to Body is what
  // differs.
  const std::string buffer =
      c.damaged
          ? KernelTestBuffers::MakeDamaged(KernelTestBuffers::Damage::BadMagic)
          : KernelTestBuffers::MakeSolids(1);
  ElementWalk walk(ExtendedFile({Body(buffer, c.kind), Curve(0, 7)}), false);
  RecordingEventManager events;
  walk.design.Producer().eventManager = &events;
  DGNGeometricSet *set = MakeSet(walk);
  ASSERT_NE(set, nullptr) << "the curve still makes the set";
  const std::vector<IObject *> children = ChildrenOf(walk, *set);
  // A damaged body leaves no empty slot behind: the list is just the curve.
  ASSERT_EQ(children.size(), c.damaged ? 1u : 2u);
  // Curves follow bodies, so the curve is last in both outcomes.
  EXPECT_NE(dynamic_cast<ICurve *>(children.back()), nullptr);
  if (c.damaged) {
    ASSERT_EQ(events.Records().size(), 1u);
    // The two kernels report a body they can't restore as different kinds of event, but with the
    // same role.
    EXPECT_EQ(events.Records()[0].kind,
              c.kind == 1 ? "ExceptionEvent" : "GeneralWarning");
    EXPECT_EQ(events.Records()[0].role, 2);
  } else {
    EXPECT_TRUE(events.Records().empty());
    // Comparing two truth values covers both kernels at once: for kind 1 the cast must succeed,
    // for kind 2 it must fail.
    EXPECT_EQ(dynamic_cast<ZephBrep *>(children[0]) != nullptr, c.kind == 1);
    EXPECT_EQ(dynamic_cast<ParasolidBridgeBodyData *>(children[0]) != nullptr,
              c.kind != 1);
  }
}

// The lambda supplies the test name suffixes, which must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    GeometricSetFill, SetBodies,
    ::testing::Values(SetBodyCase{"Zeph", 1, false},
                      SetBodyCase{"Parasolid", 2, false},
                      SetBodyCase{"DamagedZeph", 1, true},
                      SetBodyCase{"DamagedParasolid", 2, true}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
