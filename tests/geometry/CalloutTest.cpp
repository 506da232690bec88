// Annotation callouts: texts (with and without a background), text nodes
// and dimensions become one callout each, whose one element holds the
// meshes and curves the element drew; ids, names, levels, the filter,
// visibility, extension data, and a whole run of a text-only model.

#include "HostViewSupport.h"
#include "ContextSupport.h"
#include "WalkSupport.h"

#include "geometry/DGNAnnotationCallout.h"
#include "geometry/DGNAnnotationCalloutElement.h"
#include "geometry/DGNPolygonMesh.h"
#include "model/DGNUtilIds.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Polygon.h"
#include "vesk/api/Options.h"
#include "vesk/api/interfaces/IAnnotationCallout.h"
#include "vesk/api/interfaces/IBrep.h"
#include "vesk/api/interfaces/ICurve.h"
#include "vesk/api/interfaces/IPolygonMesh.h"
#include "vesk/testkit/KernelTestBuffers.h"

#include "DgnPlatform/DgnPlatformLib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DgnPlatform::ElementId;

namespace {

// Builds small design files in memory, runs single elements through the walk and checks the
// callout that comes out, its one element and the meshes or curves below it. Annotations()
// supplies the model for most tests. MakeCallout has to run first, because it registers the
// objects; ElementOf and PiecesOf then go down from callout to element to pieces by looking up
// child ids in the producer's collector. The later tests leave this path to add children to
// hand-made objects or to run a whole file through the producer.
constexpr ElementId kText = 20;
constexpr ElementId kBackground = 21;
constexpr ElementId kNode = 22;
constexpr ElementId kDimension = 23;
// Its own display bit stays on and only its level is switched off. The filter therefore counts it
// as invisible, while IsVisible() still answers true once the callout is made.
constexpr ElementId kHidden = 24;
// The reverse of kHidden: the level is displayed but the element's own display bit is off, so the
// filter counts it as invisible and IsVisible() answers false.
constexpr ElementId kNotDisplayed = 25;
constexpr ElementId kCalloutCell = 26;
constexpr std::uint32_t kLevel = 5;
constexpr std::uint32_t kHiddenLevel = 6;

// The buffer is copied by its iterators, so zero bytes inside the binary data do not cut it short.
std::vector<Bentley::Byte> SolidBytes() {
  const std::string buffer = KernelTestBuffers::MakeSolids(1);
  return std::vector<Bentley::Byte>(buffer.begin(), buffer.end());
}

/// Texts 100 storage units wide and 200 high at (1000, 2000), 1000 units
/// per metre: their box runs from (1, 2) metres, 0.1 per character, 0.2 high.
build::FileBuilder Annotations(bool is3d) {
  // The flag sets both Is3d and TreatAs3d. ElementWalk's second argument says the opposite, so
  // Annotations(false) goes with a walk given true.
  build::FileBuilder file = DesignFile();
  file.Level(kLevel).Name(L"Notes");
  file.Level(kHiddenLevel).Name(L"Hidden").Display(false);
  ModelBuilder &m =
      file.Model(0, L"Default").Is3d(is3d).TreatAs3d(is3d).UorPerMeter(1000);
  // Four characters of 100 units at 1000 units per metre make a box 0.4 m wide: x from 1.0 to 1.4,
  // y from 2.0 to 2.2.
  m.Text(kText, L"Hill", {1000, 2000, 0})
      .TextSize(100, 200)
      .Level(kLevel)
      .Color(3);
  // Two characters, so the box ends at x = 1.2. The fill colour 9 differs from the text colour 3,
  // so the box and the glyphs do not share a colour.
  m.Text(kBackground, L"AB", {1000, 2000, 0})
      .TextSize(100, 200)
      .Background()
      .SolidFill(9)
      .Level(kLevel)
      .Color(3);
  // The second text sits 300 units lower, so the two boxes do not overlap: 1.7 to 1.9 m against
  // 2.0 to 2.2 m. A height therefore tells which text a vertex came from.
  m.Add(
      TextNode({Text(L"one", {1000, 2000, 0}).TextSize(100, 200).Level(kLevel),
                Text(L"two", {1000, 1700, 0}).TextSize(100, 200).Level(kLevel)})
          .Id(kNode)
          .Level(kLevel));
  // Colour 2 is drawn before colour 1 on purpose. The curves are expected in colour order, and
  // with this input that differs from the drawing order.
  m.Dimension(kDimension, {Line({0, 0, 0}, {1000, 0, 0}).Color(2).Level(kLevel),
                           Line({0, 0, 0}, {0, 500, 0}).Color(1).Level(kLevel)})
      .Level(kLevel);
  m.Text(kHidden, L"Hid", {0, 0, 0}).TextSize(100, 200).Level(kHiddenLevel);
  m.Text(kNotDisplayed, L"Off", {0, 0, 0})
      .TextSize(100, 200)
      .Level(kLevel)
      .NotDisplayed();
  // One line and one solid: the line must survive as a curve, while the solid must leave neither a
  // piece nor a body.
  m.NormalCell(kCalloutCell, L"C")
      .Description(L"Plan Detail Callout")
      .Child(Line({0, 0, 0}, {1000, 0, 0}).Level(kLevel))
      .Child(Brep(SolidBytes(), 2));
  return file;
}

// Null means either that the walk made nothing or that its first object is of another class. The
// size check allows zero because the filter cases expect no object. A second object is reported as
// a failure, yet the first is still returned.
DGNAnnotationCallout *MakeCallout(ElementWalk &walk, ElementId id) {
  const ObjectList out = walk.Build(id);
  EXPECT_LE(out.size(), 1u);
  return out.empty() ? nullptr : dynamic_cast<DGNAnnotationCallout *>(out[0]);
}

// A callout lists its children by id, not by pointer, so the element is fetched from the
// collector. The count check does not stop the test; on a callout without children, Child(0) then
// throws.
DGNAnnotationCalloutElement *ElementOf(ElementWalk &walk,
                                       const DGNAnnotationCallout &callout) {
  EXPECT_EQ(callout.NumberOfChildren(), 1u);
  return dynamic_cast<DGNAnnotationCalloutElement *>(
      walk.design.Producer().Collector()->QueryObject(callout.Child(0).Id()));
}

// Keeps the child order, so index i here is the piece whose id ends in _agm_i or _agc_i.
std::vector<IObject *> PiecesOf(ElementWalk &walk,
                                const DGNAnnotationCalloutElement &element) {
  std::vector<IObject *> pieces;
  for (std::size_t i = 0; i < element.NumberOfChildren(); ++i)
    pieces.push_back(
        walk.design.Producer().Collector()->QueryObject(element.Child(i).Id()));
  return pieces;
}

/// A mesh's vertices where the host places them (metres).
std::vector<Position> MeshPoints(const IPolygonMesh &mesh) {
  // One point per vertex in index order, so a polygon's vertex indices can be used directly on the
  // result. The 2D text test relies on this to find where a glyph starts.
  std::vector<Position> points;
  for (std::uint32_t i = 0; i < mesh.VertexCount(); ++i) {
    const PolygonVertex v = mesh.VertexAt(i);
    points.push_back(Place(mesh, v.X(), v.Y(), v.Z()));
  }
  return points;
}

TEST(Callouts,
     ATextGivesOneElementWhoseGlyphMeshLiesInTheTextsBoxInOrderAtItsHeight) {
  ElementWalk walk(Annotations(false), true);
  DGNAnnotationCallout *callout = MakeCallout(walk, kText);
  ASSERT_NE(callout, nullptr);
  EXPECT_EQ(callout->Label(), UTF16String("Text"));
  EXPECT_TRUE(callout->IsVisible());
  DGNAnnotationCalloutElement *element = ElementOf(walk, *callout);
  ASSERT_NE(element, nullptr);
  // Ids below a callout are built from its own id: "element" is appended for the element, "_agm_"
  // and a number for a mesh, "_agc_" and a number for a curve.
  EXPECT_EQ(element->Id().Str(), callout->Id().Str() + "element");
  EXPECT_EQ(element->Label(), callout->Label());

  // The glyphs share their colour and level: one mesh of all four.
  const std::vector<IObject *> pieces = PiecesOf(walk, *element);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->Id().Str(), callout->Id().Str() + "_agm_0");
  EXPECT_EQ(pieces[0]->Label(), UTF16String("Text_mesh_0"));
  const auto *mesh = dynamic_cast<const IPolygonMesh *>(pieces[0]);
  ASSERT_NE(mesh, nullptr);
  const std::vector<Position> points = MeshPoints(*mesh);
  // Without this check an empty mesh would pass the loop below, since there would be no point to
  // fail it.
  ASSERT_FALSE(points.empty());
  double top = 0;
  for (const Position &p : points) {
    EXPECT_GE(p.X(), 1.0 - 1e-9);
    EXPECT_LE(p.X(), 1.4 + 1e-9);
    EXPECT_GE(p.Y(), 2.0 - 1e-9);
    EXPECT_LE(p.Y(), 2.2 + 1e-9);
    top = std::max(top, p.Y());
  }
  // The limit is 2.0 + 0.12 = 2.12 m. Glyphs squashed onto the base line would pass the box checks
  // above but fail here.
  EXPECT_GT(top, 2.0 + 0.6 * 0.2)
      << "the capital reaches most of the character height";
  // The first polygons belong to the first glyph, the last to the last.
  auto polygonX = [&](std::uint32_t index) {
    // Stays null if the polygon cannot be read. The lambda then returns 0.0, which would satisfy
    // the "first glyph" comparison, so the EXPECT_TRUE on the next line is what reports the
    // failure.
    const EditablePolygon *polygon = nullptr;
    EXPECT_TRUE(mesh->PolygonAt(index, polygon));
    return polygon ? points[polygon->VertexIndices().front()].X() : 0.0;
  };
  // "H" is about 0.065 m wide in this font; the last "l" follows it.
  EXPECT_LT(polygonX(0), 1.0 + 0.065);
  // The first polygon must start left of x = 1.065 and the last one right of it, so a mesh with
  // the glyphs in reverse order fails both checks.
  EXPECT_GT(polygonX(static_cast<std::uint32_t>(mesh->PolygonCount() - 1)),
            1.0 + 0.065);
}

TEST(Callouts, ABackgroundBoxAndTheGlyphsAreTwoNumberedMeshes) {
  ElementWalk walk(Annotations(false), true);
  DGNAnnotationCallout *callout = MakeCallout(walk, kBackground);
  ASSERT_NE(callout, nullptr);
  const std::vector<IObject *> pieces =
      PiecesOf(walk, *ElementOf(walk, *callout));
  ASSERT_EQ(pieces.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(pieces[i]->Id().Str(),
              callout->Id().Str() + "_agm_" + std::to_string(i));
    EXPECT_EQ(pieces[i]->Label(),
              UTF16String(("Text_mesh_" + std::to_string(i)).c_str()));
  }
  // The first is the box: its corners are the text box's (2 characters).
  const std::vector<Position> box =
      MeshPoints(*dynamic_cast<const IPolygonMesh *>(pieces[0]));
  // Four vertices, so the closing corner is not stored a second time.
  ASSERT_EQ(box.size(), 4u);
  for (const Position &corner : box) {
    // Each corner must lie on the left edge 1.0 or the right edge 1.0 + 2 * 0.1 = 1.2. The order
    // of the corners is left open.
    EXPECT_TRUE(std::fabs(corner.X() - 1.0) < 1e-9 ||
                std::fabs(corner.X() - 1.2) < 1e-9)
        << corner.X();
    EXPECT_TRUE(std::fabs(corner.Y() - 2.0) < 1e-9 ||
                std::fabs(corner.Y() - 2.2) < 1e-9)
        << corner.Y();
  }
}

TEST(Callouts, ATextNodeDrawsTheGlyphsOfAllItsTexts) {
  ElementWalk walk(Annotations(false), true);
  DGNAnnotationCallout *callout = MakeCallout(walk, kNode);
  ASSERT_NE(callout, nullptr);
  EXPECT_EQ(callout->Label(), UTF16String("Text Node"));
  const std::vector<IObject *> pieces =
      PiecesOf(walk, *ElementOf(walk, *callout));
  ASSERT_EQ(pieces.size(), 1u);
  // Both start far outside the text, so the first vertex replaces them. An empty mesh would leave
  // low at 1e9 and fail the check against 1.75.
  double low = 1e9, high = -1e9;
  for (const Position &p :
       MeshPoints(*dynamic_cast<const IPolygonMesh *>(pieces[0]))) {
    low = std::min(low, p.Y());
    high = std::max(high, p.Y());
  }
  // From the second text's box (1.7 to 1.9) to the first's (2.0 to 2.2).
  EXPECT_GE(low, 1.7 - 1e-9);
  // The two strict limits prove that both texts were drawn. The first text alone could not go
  // below 2.0, and the second alone could not rise above 1.9.
  EXPECT_LT(low, 1.75);
  EXPECT_LE(high, 2.2 + 1e-9);
  EXPECT_GT(high, 2.1);
}

TEST(Callouts, DimensionPiecesOfTwoColoursBecomeTwoCurvesLowerColourFirst) {
  ElementWalk walk(Annotations(false), true);
  DGNAnnotationCallout *callout = MakeCallout(walk, kDimension);
  ASSERT_NE(callout, nullptr);
  DGNAnnotationCalloutElement *element = ElementOf(walk, *callout);
  const std::vector<IObject *> pieces = PiecesOf(walk, *element);
  ASSERT_EQ(pieces.size(), 2u);
  std::vector<std::vector<Position>> drawn;
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(pieces[i]->Id().Str(),
              callout->Id().Str() + "_agc_" + std::to_string(i));
    drawn.push_back(WorldPoints(*pieces[i]));
  }
  // Stops the test before drawn[0][1] is read from a shorter list.
  ASSERT_EQ(drawn[0].size(), 2u);
  // The upright line ends at 500 / 1000 = 0.5 m. The colour 2 line lies along x and would give 0
  // here.
  EXPECT_NEAR(drawn[0][1].Y(), 0.5, 1e-9)
      << "colour 1, the upright line, first";
  // Filed under the level: the element's id, then the callout's.
  const std::vector<UTF8String> &members = walk.levelMembers[kLevel];
  // Only the last two entries are compared, so the test does not depend on what else was filed
  // under the level before them.
  ASSERT_GE(members.size(), 2u);
  EXPECT_EQ(members[members.size() - 2], element->Id());
  EXPECT_EQ(members.back(), callout->Id());
  EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(callout->Id()),
            callout);
}

TEST(Callouts, TwoCalloutsWithoutAWalkOrderIdStillHaveIdsOfTheirOwn) {
  ElementWalk walk(Annotations(false), true);
  DGNAnnotationCallout *first = MakeCallout(walk, kText);
  DGNAnnotationCallout *second = MakeCallout(walk, kBackground);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  UTF8String expected;
  // The expected id is computed from the element's record alone, apart from the builder, so the
  // test notices if the builder takes its ids from elsewhere.
  DGNUtil::MakeGeometryId(&walk.Record(kText), expected);
  EXPECT_EQ(first->Id(), expected);
  EXPECT_NE(first->Id(), second->Id());
  // A walk-order id, when the walk gives one, is taken as it is.
  GeometryInfo &record = walk.Record(kNode);
  // Set before the build and through a reference, so BuildElement receives the record with this id
  // already in it and must not replace it.
  record.geometryId = "walk-order-7";
  ObjectList out;
  DGNObjectBuilder::BuildElement(walk.context.get(), &record, out, nullptr);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->Id().Str(), "walk-order-7");
}

// One row of the filter table. When made is false there is no callout to ask, and visible is not
// looked at.
struct FilterCase {
  const char *name;
  std::function<void(FilterOptions &)> filter; ///< null: no filter options
  ElementId element;
  bool made;
  bool visible;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const FilterCase &c, std::ostream *out) { *out << c.name; }

class CalloutFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CalloutFilter, TheLevelVisibilityFiltersAndTheDisplayBitGivesIsVisible) {
  const FilterCase &c = GetParam();
  ElementWalk walk(Annotations(false), true);
  FilterOptions filter;
  // An empty std::function tests as false. The walk is then left without any filter options, which
  // is not the same as being given default ones.
  if (c.filter) {
    c.filter(filter);
    // Passed by address, which is why filter is declared outside this block: it must live until
    // the callout has been built.
    walk.Filter(&filter);
  }
  DGNAnnotationCallout *callout = MakeCallout(walk, c.element);
  ASSERT_EQ(callout != nullptr, c.made);
  if (callout) {
    EXPECT_EQ(callout->IsVisible(), c.visible);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Callouts, CalloutFilter,
    ::testing::Values(
        FilterCase{"NoFilterOptions", nullptr, kText, true, true},
        FilterCase{"NoPMIWanted", [](FilterOptions &f) { f.SetWantPMI(false); },
                   kText, false, false},
        FilterCase{"HiddenLevelNotWanted",
                   [](FilterOptions &f) {
                     // PMI is switched on explicitly, so that only the setting for invisible PMI
                     // can be the reason for the refusal.
                     f.SetWantPMI(true);
                     f.SetWantInvisiblePMI(false);
                   },
                   kHidden, false, false},
        FilterCase{"HiddenLevelWanted",
                   [](FilterOptions &f) {
                     f.SetWantPMI(true);
                     f.SetWantInvisiblePMI(true);
                   },
                   kHidden, true, true},
        FilterCase{"NotDisplayedWanted", nullptr, kNotDisplayed, true, false},
        FilterCase{"NotDisplayedNotWanted",
                   [](FilterOptions &f) {
                     f.SetWantPMI(true);
                     f.SetWantInvisiblePMI(false);
                   },
                   kNotDisplayed, false, false}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(Callouts, InTwoDimensionsTheCalloutAnswersItsPriorityAndTheElementZero) {
  for (bool is3d : {false, true}) {
    SCOPED_TRACE(is3d ? "3D" : "2D");
    ElementWalk walk(Annotations(is3d), !is3d);
    DGNAnnotationCallout *callout = MakeCallout(walk, kText);
    ASSERT_NE(callout, nullptr);
    const std::optional<std::string> calloutInfo = GeometryInfoData(*callout);
    const std::optional<std::string> elementInfo =
        GeometryInfoData(*ElementOf(walk, *callout));
    // Both objects carry this data in the 2D model and neither does in the 3D one.
    EXPECT_EQ(calloutInfo.has_value(), !is3d);
    EXPECT_EQ(elementInfo.has_value(), !is3d);
    // The optionals hold a value only in the 2D pass; reading them in the 3D pass would be
    // undefined behaviour.
    if (!is3d) {
      EXPECT_NE(*calloutInfo, *elementInfo) << "the element answers priority 0";
    }
  }
}

TEST(Callouts, ASolidInACalloutIsRefusedAndMakesNoBody) {
  ElementWalk walk(Annotations(false), true);
  // Taken before the build, so the difference counts what the callout registered: one curve, one
  // element and one callout make 3. A body from the solid would make it 4.
  const std::size_t before = walk.design.Producer().Collector()->Size();
  DGNAnnotationCallout *callout = MakeCallout(walk, kCalloutCell);
  ASSERT_NE(callout, nullptr);
  const std::vector<IObject *> pieces =
      PiecesOf(walk, *ElementOf(walk, *callout));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NE(dynamic_cast<const ICurve *>(pieces[0]), nullptr);
  EXPECT_EQ(walk.design.Producer().Collector()->Size(), before + 3)
      << "curve, element, callout";
}

TEST(Callouts, AnElementThatDrawsNothingGetsNoCallout) {
  build::FileBuilder file = DesignFile();
  // No TextSize is given here, unlike the texts in Annotations(), so the text has nothing to draw.
  file.Model(0, L"Default").Text(kText, L"Zero size", {0, 0, 0});
  ElementWalk walk(file, true);
  EXPECT_TRUE(walk.Build(kText).empty());
  // Nothing may be filed either, or the level would list the id of an object that does not exist.
  EXPECT_TRUE(walk.levelMembers.empty());
}

TEST(Callouts, AddChildIgnoresANullObject) {
  ScopedProducerContext context(true);
  DGNAnnotationCalloutElement element("e", UTF16String("Text"));
  // The null is dropped without an error and without an empty slot, so the count stays 0 and index
  // 0 is out of range.
  element.AddChild(nullptr);
  EXPECT_EQ(element.NumberOfChildren(), 0u);
  EXPECT_THROW(element.Child(0), GeneralException);
  DGNAnnotationCallout callout("c", 4);
  EXPECT_THROW(callout.Child(0), GeneralException);
}

TEST(Callouts, AGeometryChildIsListedAsAnyObjectChildIsListed) {
  ScopedProducerContext context(true);
  DGNPolygonMesh mesh("m");
  DGNAnnotationCalloutElement byObject("a", UTF16String("Text"));
  DGNAnnotationCalloutElement byGeometry("b", UTF16String("Text"));
  byObject.AddChild(&mesh);
  byGeometry.AddGeometryChild(&mesh);
  byGeometry.AddGeometryChild(nullptr);
  ASSERT_EQ(byGeometry.NumberOfChildren(), 1u);
  // Both ways of adding must give an equal entry with the mesh's id and the Geometry kind. The
  // null added in between leaves the count at 1.
  EXPECT_EQ(byGeometry.Child(0), byObject.Child(0));
  EXPECT_EQ(byGeometry.Child(0).Id(), UTF8String("m"));
  EXPECT_EQ(byGeometry.Child(0).Kind(), ChildKindEnum::Geometry);
}

TEST(Callouts, ATextOnlyModelIsNotReportedEmpty) {
  build::FileBuilder file = DesignFile(L"C:\\p\\notes.dgn");
  file.Model(0, L"Default")
      .Text(kText, L"Only words", {0, 0, 0})
      .TextSize(100, 200);
  // Makes the built file available under its path, so it must exist before the producer is created
  // with that path.
  standin::testing::ScopedFile registered(file);
  RecordingEventManager events;
  DGNProducerImpl producer(UTF16String(registered.Path()), nullptr);
  producer.BeginProcess(IdSet(), nullptr, &events);
  EXPECT_EQ(events.CountOf("FileWarning"), 0u);
  // The tree is followed by ids from the root file to its one part and on to that part's one
  // child, each fetched from the collector.
  auto *root = dynamic_cast<IFile *>(
      producer.Collector()->QueryObject(producer.RootObjectId().Id()));
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->NumberOfChildren(), 1u);
  auto *part = dynamic_cast<IPart *>(
      producer.Collector()->QueryObject(root->Child(0).Id()));
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->NumberOfChildren(), 1u);
  EXPECT_NE(dynamic_cast<IAnnotationCallout *>(
                producer.Collector()->QueryObject(part->Child(0).Id())),
            nullptr);
}

} // namespace
