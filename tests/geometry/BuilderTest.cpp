// The builder factory and the build entry: which builder each element gets,
// which builders take an order number, and what the curve builder makes.

#include "WalkSupport.h"

#include "geometry/DGNAnnotationBuilder.h"
#include "geometry/DGNBrepBuilder.h"
#include "geometry/DGNCurve.h"
#include "geometry/DGNCurveBuilder.h"
#include "geometry/DGNGeometricSetBuilder.h"
#include "geometry/DGNMeshBuilder.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "geometry/DGNPolygonMesh.h"

#include "vesk/api/ObjectCollector.h"

#include "DgnPlatform/Handler.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DEllipse3d;
using Bentley::DPoint3d;
using standin::ElementKind;

namespace {

// OneElement() gives this id to whatever element it is handed, so all tests look up the same one.
constexpr Bentley::DgnPlatform::ElementId kId = 10;

// The model is 2D or 3D throughout: both flags follow the one argument, as the choice of builder
// depends on it.
build::FileBuilder OneElement(ElementBuilder element, bool is3d) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Is3d(is3d)
      .TreatAs3d(is3d)
      .UorPerMeter(1000)
      .Add(element.Id(kId));
  return file;
}

// Turns a builder into a word that the case table can list. Mesh and curve builders are split
// further by state, because the factory also decides how they get their geometry.
std::string BuilderKind(const DGNObjectBuilder *builder) {
  if (!builder)
    return "none";
  if (dynamic_cast<const DGNAnnotationBuilder *>(builder))
    return "annotation";
  if (dynamic_cast<const DGNBrepBuilder *>(builder))
    return "brep";
  if (dynamic_cast<const DGNGeometricSetBuilder *>(builder))
    return "geometric set";
  if (const auto *mesh = dynamic_cast<const DGNMeshBuilder *>(builder))
    return mesh->IsCurveMode() ? "mesh of curves" : "mesh by query";
  if (const auto *curve = dynamic_cast<const DGNCurveBuilder *>(builder))
    return curve->Curves().IsValid() ? "curve" : "curve without curves";
  // Differs from "none", so a builder class unknown to this function fails its case and does not
  // pass for an absent builder.
  return "?";
}

struct FactoryCase {
  const char *name;
  // A function and not a finished element, so each element is made inside its own test and not
  // while the table is being set up.
  std::function<ElementBuilder()> element;
  bool is3d;
  const char *builder;
  // Whether creating the builder advances the shared counter by one.
  bool takesOrderNumber;
};

void PrintTo(const FactoryCase &c, std::ostream *out) { *out << c.name; }

class Factory : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(Factory, ChoosesTheBuilderByTheFirstRuleThatApplies) {
  const FactoryCase &c = GetParam();
  ElementWalk walk(OneElement(c.element(), c.is3d), !c.is3d);
  // The counter is shared by all builders of the process and earlier tests have moved it, so just
  // the difference around the creation counts.
  const std::uint32_t before = DGNObjectBuilder::LastOrderNumber();
  std::unique_ptr<DGNObjectBuilder> builder = walk.Builder(kId);
  EXPECT_EQ(BuilderKind(builder.get()), c.builder);
  const std::uint32_t after = DGNObjectBuilder::LastOrderNumber();
  // Both directions matter: a builder without a number must leave the counter alone, or it would
  // shift the numbers of the builders after it.
  EXPECT_EQ(after, c.takesOrderNumber ? before + 1 : before);
  if (builder) {
    // A builder that takes no number answers 0; one that does holds the number just drawn.
    EXPECT_EQ(builder->Order(), c.takesOrderNumber ? after : 0u);
  }
}

// The first corner is repeated at the end to close the outline, so these five points make four
// sides.
const std::vector<DPoint3d> kSquare{
    {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};

// Similar elements stand side by side to show what tips the choice. The same square is a curve in
// 2D, a mesh of curves once it is filled or in 3D, and an annotation as soon as it has a pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, Factory,
    ::testing::Values(
        FactoryCase{"Line",
                    [] {
                      return Line({0, 0, 0}, {10, 0, 0});
                    },
                    false, "curve", false},
        FactoryCase{"Text", [] { return Text(L"A"); }, false, "annotation",
                    true},
        FactoryCase{"PatternedShape", [] { return Shape(kSquare).Pattern(); },
                    false, "annotation", true},
        FactoryCase{"Brep",
                    [] {
                      // Three arbitrary bytes will do: the builder is chosen but never run here,
                      // so no kernel reads them.
                      return Brep({1, 2, 3}, 2);
                    },
                    true, "brep", false},
        FactoryCase{"BrepWithMesh",
                    [] { return Element(ElementKind::BrepWithMesh); }, true,
                    "brep", false},
        FactoryCase{"Mesh", [] { return Element(ElementKind::Mesh); }, true,
                    "mesh by query", true},
        FactoryCase{"SolidPrimitive",
                    [] { return Element(ElementKind::SolidPrimitive); }, true,
                    "mesh by query", true},
        FactoryCase{"BsplineSurface",
                    [] { return Element(ElementKind::BsplineSurface); }, true,
                    "mesh by query", true},
        FactoryCase{"Extended", [] { return Element(ElementKind::Extended); },
                    false, "geometric set", true},
        FactoryCase{"MultiLine",
                    [] {
                      // A multi-line gets the curve builder although it has no curve vector to
                      // give it; the outcome cases below show that its lines are still made.
                      return MultiLine({{0, 0, 0}, {10, 0, 0}}, {1, -1});
                    },
                    false, "curve without curves", false},
        FactoryCase{"Shape2d", [] { return Shape(kSquare); }, false, "curve",
                    false},
        FactoryCase{"FilledShape2d", [] { return Shape(kSquare).SolidFill(3); },
                    false, "mesh of curves", false},
        FactoryCase{"Shape3d", [] { return Shape(kSquare); }, true,
                    "mesh of curves", false},
        FactoryCase{
            "Circle3d",
            [] {
              // A full circle encloses an area, so in 3D it becomes a mesh like the closed shape.
              return Ellipse(DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 5));
            },
            true, "mesh of curves", false},
        FactoryCase{"Arc3d",
                    [] {
                      // The counterpart to the circle: a sweep of 1 radian leaves the arc open,
                      // and it stays a curve even in 3D.
                      return Arc(DEllipse3d::FromVectors({0, 0, 0}, {5, 0, 0},
                                                         {0, 5, 0}, 0, 1));
                    },
                    true, "curve", false},
        FactoryCase{"PointString",
                    [] {
                      return PointString({{1, 1, 0}, {2, 2, 0}});
                    },
                    false, "curve", false},
        FactoryCase{"EmptyPointString", [] { return PointString({}); }, false,
                    "none", false},
        FactoryCase{"NonGraphic",
                    [] { return Element(ElementKind::NonGraphic); }, false,
                    "none", false},
        FactoryCase{"NoHandler", [] { return Element(ElementKind::None); },
                    false, "none", false},
        FactoryCase{
            "BrokenRange",
            [] {
              // The range runs from 5 down to 4 in x. The line itself is the same as in the first
              // case, so it is the inverted range that costs it its builder.
              return Line({0, 0, 0}, {10, 0, 0}).RangeValues(5, 0, 0, 4, 0, 0);
            },
            false, "none", false},
        FactoryCase{"NormalCell",
                    [] {
                      // The child is a line that would get a curve builder on its own; the cell
                      // around it gets none.
                      return NormalCell(L"C").Child(Line({0, 0, 0}, {1, 0, 0}));
                    },
                    false, "none", false}),
    [](const auto &param) { return std::string(param.param.name); });

// A displayed element of this kind does take a number, as the table shows. The parameterised cases
// run under the name Cases/Factory, so this plain test does not mix with them.
TEST(Factory, SkipsAnInvisibleExtendedElementWithoutTakingANumber) {
  ElementWalk walk(
      OneElement(Element(ElementKind::Extended).NotDisplayed(), false), true);
  // Declared outside the call because the walk receives its address.
  FilterOptions filter;
  filter.SetWantAnyInvisible(false);
  walk.Filter(&filter);
  const std::uint32_t before = DGNObjectBuilder::LastOrderNumber();
  EXPECT_EQ(walk.Builder(kId), nullptr);
  // The visibility check has to come before the number is drawn, otherwise skipped elements would
  // leave gaps in the order.
  EXPECT_EQ(DGNObjectBuilder::LastOrderNumber(), before);
}

// Having nothing to build counts as success. The first half uses an element for which the factory
// has no builder, the second passes null where the context belongs.
TEST(BuildEntry, AnswersTrueAndMakesNothingWithoutABuilderOrAContext) {
  ElementWalk walk(OneElement(Element(ElementKind::NonGraphic), false), true);
  EXPECT_TRUE(walk.Build(kId).empty());
  ObjectList out;
  EXPECT_TRUE(
      DGNObjectBuilder::BuildElement(nullptr, &walk.Record(kId), out, nullptr));
  EXPECT_TRUE(out.empty());
}

// Puts class and content into one word, so that a table entry such as "cloud of 3" checks the type
// of the object and the number of its parts together.
std::string MadeKind(const IObject *object) {
  if (const auto *curve = dynamic_cast<const DGNCurve *>(object))
    return "curve of " + std::to_string(curve->CurveDataCount());
  if (dynamic_cast<const DGNPoint *>(object))
    return "point";
  if (const auto *cloud = dynamic_cast<const DGNPointCloud *>(object))
    return "cloud of " + std::to_string(cloud->PointCount());
  if (const auto *mesh = dynamic_cast<const DGNPolygonMesh *>(object))
    return "mesh of " + std::to_string(mesh->PolygonCount());
  // An object of another class is told apart from no object at all.
  return object ? "other" : "none";
}

struct BuildCase {
  const char *name;
  std::function<ElementBuilder()> element;
  bool is3d;
  const char *made;
};

void PrintTo(const BuildCase &c, std::ostream *out) { *out << c.name; }

class CurveBuilderOutcome : public ::testing::TestWithParam<BuildCase> {};

TEST_P(CurveBuilderOutcome, MakesOneRegisteredObject) {
  const BuildCase &c = GetParam();
  ElementWalk walk(OneElement(c.element(), c.is3d), !c.is3d);
  ObjectList made = walk.Build(kId);
  const std::string expected = c.made;
  // Compared as a string, since c.made is a plain pointer and == on it would compare addresses.
  if (expected == "none") {
    EXPECT_TRUE(made.empty());
    return;
  }
  // However many parts the element has, they must end up in a single object. The assertion is
  // fatal because the lines below read that object.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(MadeKind(made[0]), expected);
  EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(made[0]->Id()),
            made[0]);
  // The record has to name the object that was made, so that both lead to the same entry in the
  // collector.
  EXPECT_EQ(walk.info.geometryId, made[0]->Id());
}

// Counts refer to the parts inside the one object: curve data, points or polygons. The square
// comes out as two polygons, whether it is a mesh for its fill or for being 3D.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveBuilderOutcome,
    ::testing::Values(
        BuildCase{"LineOneUnitLong",
                  [] {
                    return Line({0, 0, 0}, {1, 0, 0});
                  },
                  false, "curve of 1"},
        BuildCase{"ZeroLengthLine",
                  [] {
                    // Start and end coincide, so there is no direction to draw and a point is made
                    // instead of a curve.
                    return Line({5, 5, 0}, {5, 5, 0});
                  },
                  false, "point"},
        BuildCase{"PointElement",
                  [] {
                    return Point({5, 5, 0});
                  },
                  true, "point"},
        BuildCase{"PointString",
                  [] {
                    return PointString({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
                  },
                  false, "cloud of 3"},
        BuildCase{"MultiLineOfThreeLines",
                  [] {
                    // One curve data for each of the three offsets; the number of vertices, also
                    // three, stays within each line.
                    return MultiLine({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}},
                                     {0, 5, -5});
                  },
                  false, "curve of 3"},
        BuildCase{"ComplexChain",
                  [] {
                    // The arc starts at (10, 5) + (0, -5) = (10, 0), the end of the line, so the
                    // chain is connected. Line and arc remain two curve data of one curve.
                    return ComplexChain(
                        {Line({0, 0, 0}, {10, 0, 0}),
                         Arc(DEllipse3d::FromVectors({10, 5, 0}, {0, -5, 0},
                                                     {5, 0, 0}, 0, 1))});
                  },
                  false, "curve of 2"},
        BuildCase{"FilledShape2dIsAMesh",
                  [] { return Shape(kSquare).SolidFill(3); }, false,
                  "mesh of 2"},
        BuildCase{"Shape3dIsAMesh", [] { return Shape(kSquare); }, true,
                  "mesh of 2"},
        BuildCase{"TextMakesNoCalloutYet", [] { return Text(L"A"); }, false,
                  "none"}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(CurveBuilder, HandsItsDisplayPriorityToWhatItMakesIn2dOnly) {
  // The same line and the same priority in both rounds, so the dimension of the model is the sole
  // difference.
  for (bool is3d : {false, true}) {
    ElementWalk walk(OneElement(Line({0, 0, 0}, {1, 0, 0}), is3d), !is3d);
    // Constructed by hand and not through the factory, which makes it possible to choose the
    // priority, 7, freely.
    DGNCurveBuilder builder(
        0,
        Bentley::DgnPlatform::ICurvePathQuery::ElementToCurveVector(
            walk.design.Element(kId)),
        false, 7);
    ObjectList out;
    builder.Build(&walk.Record(kId), walk.levelMembers, walk.pendingSymbology,
                  walk.pendingStyleSets, nullptr, out);
    ASSERT_EQ(out.size(), 1u);
    // In 2D the 7 arrives unchanged; in 3D the curve stays at 0 although the builder was given the
    // same value.
    EXPECT_EQ(dynamic_cast<DGNCurve *>(out[0])->DisplayPriority(), is3d ? 0 : 7)
        << "3D " << is3d;
  }
}

} // namespace
