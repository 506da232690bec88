// Curve elements of one walk merged by symbology: the option that turns the
// merging on, what the groups become in models treated as 2D and as 3D, and
// the insertion and flush on their own.

#include "DesignTestSupport.h"
#include "ProducerRunSupport.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "geometry/DGNGeometryUtilMergeGroups.h"
#include "geometry/DGNObjectBuilder.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "model/DGNPart.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/IGeometry.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformTesting/FakeFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DEllipse3d;
using Bentley::DPoint3d;

namespace {

/// "Kind:label:count" of a produced object: the curve-data count of a curve,
/// the point count of a point cloud, 1 for a point.
std::string Describe(const IObject *object) {
  // Gives text for null too, so a missing object shows up as a readable difference in a list
  // comparison instead of a crash.
  if (!object)
    return "missing";
  const std::string label = object->Label().ToUTF8().Str();
  if (const auto *curve = dynamic_cast<const DGNCurve *>(object))
    return "Curve:" + label + ":" + std::to_string(curve->CurveDataCount());
  if (const auto *cloud = dynamic_cast<const DGNPointCloud *>(object))
    return "PointCloud:" + label + ":" + std::to_string(cloud->PointCount());
  if (dynamic_cast<const DGNPoint *>(object))
    return "Point:" + label + ":1";
  // Carries no count; an object of an unexpected type still names itself by its label when a
  // comparison fails.
  return "Other:" + label;
}

/// A production run over a built file with one model, "m.dgn_0".
class MergeRun : public ProducerRun {
public:
  // The options may be null, which stands for a producer without an options object.
  MergeRun(const build::FileBuilder &builder, DGNProducerOptions *options)
      : ProducerRun(builder, nullptr, options) {}

  std::vector<IObject *> Children() {
    // The id is made of the file name given in OneModel and the model number 0, so the two have to
    // change together.
    auto *part = As<DGNPart>("m.dgn_0");
    // ASSERT can't be used in a function that returns a value. The recorded failure matters,
    // because several cases expect an empty list and would otherwise pass when the part is
    // missing.
    EXPECT_NE(part, nullptr);
    if (!part)
      return {};
    return ProducerRun::Children(*part);
  }

  /// The curves, points and point clouds among the children (what the mesh
  /// builder makes of closed groups is its own concern).
  std::vector<std::string> Described() {
    // Keeps the order of the part's children. Since meshes are left out, an empty result can mean
    // that there are only meshes.
    std::vector<std::string> out;
    for (IObject *child : Children())
      if (dynamic_cast<DGNCurve *>(child) || dynamic_cast<DGNPoint *>(child) ||
          dynamic_cast<DGNPointCloud *>(child))
        out.push_back(Describe(child));
    return out;
  }
};

using ModelFill = std::function<void(ModelBuilder &)>;

// The model is filled by the caller. Both levels are always defined, although most cases name
// neither.
build::FileBuilder OneModel(bool is3d, const ModelFill &fill) {
  build::FileBuilder file = DesignFile(L"C:\\p\\m.dgn");
  file.Level(1).Name(L"One");
  file.Level(2).Name(L"Two");
  ModelBuilder &model = file.Model(0, L"Plan").Is3d(is3d).TreatAs3d(is3d);
  fill(model);
  return file;
}

// Runs a whole production and returns the descriptions. Without a strategy the producer gets a
// null pointer, not an options object with defaults.
std::vector<std::string> Produce(bool is3d, const ModelFill &fill,
                                 std::optional<int> strategy) {
  DGNProducerOptions options;
  // The cast lets cases give plain numbers, such as 7, without an enumerator for each.
  if (strategy)
    options.SetMergeCurveStrategyType(
        static_cast<MergeCurveStrategyEnum>(*strategy));
  // The options are declared before the run that points to them, so they outlive it.
  MergeRun run(OneModel(is3d, fill), strategy ? &options : nullptr);
  return run.Described();
}

// Two parallel lines alike in level and symbology, hence the simplest pair that can merge.
void TwoLines(ModelBuilder &m) {
  m.Line(10, {0, 0, 0}, {10, 0, 0});
  m.Line(11, {0, 5, 0}, {10, 5, 0});
}

// The first point is repeated at the end, which closes the outline.
const std::vector<DPoint3d> kSquare = {
    {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};

// --- The option ----------------------------------------------------------

struct StrategyCase {
  const char *name;
  std::optional<int> strategy; // nullopt: no options object at all
  std::vector<std::string> expected;
};

class MergeOption : public ::testing::TestWithParam<StrategyCase> {};

// The count tells the outcomes apart: one curve holding 2 means merged, two curves holding 1 each
// means not merged.
TEST_P(MergeOption, OnlyStrategyZeroMerges) {
  EXPECT_EQ(Produce(false, TwoLines, GetParam().strategy), GetParam().expected);
}

// "NoOptions" and "Zero" are separate cases because a missing options object turns merging off,
// while strategy zero turns it on.
INSTANTIATE_TEST_SUITE_P(
    Strategies, MergeOption,
    ::testing::Values(
        StrategyCase{
            "NoOptions", std::nullopt, {"Curve:Line:1", "Curve:Line:1"}},
        StrategyCase{"Zero", 0, {"Curve:Line:2"}},
        StrategyCase{"One", 1, {"Curve:Line:1", "Curve:Line:1"}},
        StrategyCase{"Seven", 7, {"Curve:Line:1", "Curve:Line:1"}}),
    [](const auto &test) { return std::string(test.param.name); });

// A plain TEST may reuse the name of the parameterised suite, since the instances of that suite
// are registered with the prefix "Strategies/".
TEST(MergeOption, IsReadFromTheCurrentProducersOptions) {
  DGNProducerOptions options;
  OpenedDesign design(OneModel(false, TwoLines), &options);
  // A new options object merges without any setter being called; other tests here rely on that.
  EXPECT_TRUE(DGNGeometryUtil::IsCurveMergeEnabled());
  // Changed through the local object after the design was opened: the producer looks at the
  // caller's options and doesn't keep a copy of its own.
  options.SetMergeCurveStrategyType(static_cast<MergeCurveStrategyEnum>(2));
  EXPECT_FALSE(DGNGeometryUtil::IsCurveMergeEnabled()) << "read at each call";
  // This second design takes over as the current producer while the first is still open, so the
  // answer changes with it.
  OpenedDesign withoutOptions(OneModel(false, TwoLines));
  EXPECT_FALSE(DGNGeometryUtil::IsCurveMergeEnabled());
}

// --- What the groups become ----------------------------------------------

struct GroupCase {
  // The same content is produced twice, once as 2D and once as 3D, and each result has its own
  // expected list, without meshes.
  const char *name;
  ModelFill fill;
  std::vector<std::string> in2d;
  std::vector<std::string> in3d;
};

class MergedObjects : public ::testing::TestWithParam<GroupCase> {};

// Strategy 0 switches merging on; without it no groups would form.
TEST_P(MergedObjects, In2d) {
  EXPECT_EQ(Produce(false, GetParam().fill, 0), GetParam().in2d);
}

TEST_P(MergedObjects, In3d) {
  EXPECT_EQ(Produce(true, GetParam().fill, 0), GetParam().in3d);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, MergedObjects,
    ::testing::Values(
        GroupCase{"TwoLines", TwoLines, {"Curve:Line:2"}, {"Curve:Line Set:2"}},
        GroupCase{"ALineAndAnArcNeverMerge",
                  [](ModelBuilder &m) {
                    // An open arc, sweeping one radian. It is drawn before the line but listed
                    // after it: objects come out in the order of the groups, not of the elements.
                    m.Arc(10, DEllipse3d::FromVectors({0, 0, 0}, {5, 0, 0},
                                                      {0, 5, 0}, 0, 1));
                    m.Line(11, {0, 0, 0}, {10, 0, 0});
                  },
                  {"Curve:Line:1", "Curve:Arc:1"},
                  {"Curve:Line:1", "Curve:Arc:1"}},
        GroupCase{"ALineStringAndALineMerge",
                  [](ModelBuilder &m) {
                    // Shows where a merged label comes from. In 2D the group keeps the name of its
                    // first element, "Line String"; in 3D the element that joins gives its name,
                    // so the line makes it "Line Set".
                    m.LineString(10, {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
                    m.Line(11, {0, 0, 0}, {10, 0, 0});
                  },
                  {"Curve:Line String:2"},
                  {"Curve:Line Set:2"}},
        // Full ellipses are closed: in 3D the group goes to the mesh builder.
        GroupCase{"ACircleThenAnEllipse",
                  [](ModelBuilder &m) {
                    // A circle and an ellipse fall into one group although their names differ. In
                    // 2D it stays a curve with the first name.
                    m.Ellipse(10, DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 5));
                    m.Ellipse(11, DEllipse3d::FromVectors({20, 0, 0}, {5, 0, 0},
                                                          {0, 2, 0}, 0,
                                                          6.283185307179586));
                  },
                  {"Curve:Circle:2"},
                  {}},
        GroupCase{"TwoArcsAreAnArcSetIn3d",
                  [](ModelBuilder &m) {
                    // The two arcs have the same sweep and radius and differ just in their
                    // centres, 9 units apart.
                    m.Arc(10, DEllipse3d::FromVectors({0, 0, 0}, {5, 0, 0},
                                                      {0, 5, 0}, 0, 1));
                    m.Arc(11, DEllipse3d::FromVectors({9, 0, 0}, {5, 0, 0},
                                                      {0, 5, 0}, 0, 1));
                  },
                  {"Curve:Arc:2"},
                  {"Curve:Arc Set:2"}},
        GroupCase{"OneZeroLengthLine",
                  [](ModelBuilder &m) {
                    // Start and end coincide, so there is a place but no line. In 2D this becomes
                    // a point cloud of one that keeps the label "Line"; in 3D it is a single point
                    // labelled "Point".
                    m.Line(10, {3, 4, 0}, {3, 4, 0});
                  },
                  {"PointCloud:Line:1"},
                  {"Point:Point:1"}},
        GroupCase{"TwoZeroLengthLines",
                  [](ModelBuilder &m) {
                    // With a second such line the 3D result changes type as well: a point cloud
                    // labelled "Point Set" instead of a point.
                    m.Line(10, {3, 4, 0}, {3, 4, 0});
                    m.Line(11, {7, 8, 0}, {7, 8, 0});
                  },
                  {"PointCloud:Line:2"},
                  {"PointCloud:Point Set:2"}},
        GroupCase{"APointStringIsAPointCloud",
                  [](ModelBuilder &m) {
                    // One element with three points. The label is the same in 2D and 3D and gets
                    // no "Set", as no second element joins.
                    m.PointString(10, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
                  },
                  {"PointCloud:Point String:3"},
                  {"PointCloud:Point String:3"}},
        GroupCase{"AMultiLineIsDroppedToItsLines",
                  [](ModelBuilder &m) {
                    // Two offsets give two lines from one element, hence the count of 2. They
                    // don't merge with the plain line, which keeps its own group and comes first.
                    m.MultiLine(10, {{0, 0, 0}, {10, 0, 0}}, {-1, 1});
                    m.Line(11, {0, 5, 0}, {10, 5, 0});
                  },
                  {"Curve:Line:1", "Curve:Multi-Line:2"},
                  {"Curve:Line:1", "Curve:Multi-Line:2"}},
        GroupCase{"DifferentLevelsDoNotMerge",
                  [](ModelBuilder &m) {
                    // The lines differ from a merging pair only in their level, so the level helps
                    // to decide the group.
                    m.Line(10, {0, 0, 0}, {10, 0, 0}).Level(1);
                    m.Line(11, {0, 5, 0}, {10, 5, 0}).Level(2);
                  },
                  {"Curve:Line:1", "Curve:Line:1"},
                  {"Curve:Line:1", "Curve:Line:1"}}),
    [](const auto &test) { return std::string(test.param.name); });

// Closed groups go to the mesh builder at the flush: in 2D only a solid
// filled one, in 3D every one (fill is no part of a 3D key). Whatever the
// mesh builder makes, no closed group of those is a curve.
TEST(MergedObjects, ClosedGroupsGoToMeshesByFillIn2dAndAlwaysIn3d) {
  const ModelFill shapes = [](ModelBuilder &m) {
    // Same outline, with and without fill. In 2D the fill separates them, and the curve with count
    // 1 is the unfilled shape; in 3D neither is left as a curve.
    m.Shape(10, kSquare).SolidFill(3);
    m.Shape(11, kSquare);
  };
  EXPECT_EQ(Produce(false, shapes, 0),
            (std::vector<std::string>{"Curve:Shape:1"}));
  EXPECT_EQ(Produce(true, shapes, 0), (std::vector<std::string>{}));
}

// Segments keep the elements apart inside the merged curve: two lines give one curve with two
// segments.
TEST(MergedObjects, AMerged2dCurveRecordsOneSegmentPerElement) {
  DGNProducerOptions options;
  MergeRun run(OneModel(false, TwoLines), &options);
  std::vector<IObject *> children = run.Children();
  ASSERT_EQ(children.size(), 1u);
  const auto *curve = dynamic_cast<const DGNCurve *>(children[0]);
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(curve->IsMerged());
  EXPECT_EQ(curve->Segments().SegmentCount(), 2u);
  EXPECT_TRUE(curve->SourceElements().empty()) << "let go after collecting";
}

// --- Insertion and flush on their own -------------------------------------

class MergeWalk : public ::testing::Test {
protected:
  // The design is opened with the fixture's options, so merging is on, and the 2D flag is cleared
  // to make the flush take the 3D path.
  MergeWalk() : design(File(), &options) {
    design.Producer().treatedAs2d = false;
    info.componentId = "part";
  }

  // Static, because the constructor calls it while the members are still being initialised. Ids 10
  // and 12 are lines, 11 is text, 13 is a circle and 14 an ellipse.
  static build::FileBuilder File() {
    return OneModel(true, [](ModelBuilder &m) {
      m.Line(10, {0, 0, 0}, {10, 0, 0});
      m.Text(11, L"label");
      m.Line(12, {0, 5, 0}, {10, 5, 0});
      m.Ellipse(13, DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 5));
      m.Ellipse(14, DEllipse3d::FromVectors({20, 0, 0}, {5, 0, 0}, {0, 2, 0}, 0,
                                            6.283185307179586));
    });
  }

  // Each call refills the one shared record and returns it, so anything needed from the previous
  // element has to be copied first.
  GeometryInfo &Record(Bentley::DgnPlatform::ElementId id) {
    info.BeginElement(design.Element(id));
    return info;
  }

  // Makes a new vector for each call. That matters because an open 3D group merges later vectors
  // into its first one, which must not be shared between tests or elements.
  static Bentley::CurveVectorPtr ALine() {
    return Bentley::CurveVector::Create(
        Bentley::CurveVector::BOUNDARY_TYPE_Open,
        Bentley::ICurvePrimitive::CreateLine(
            Bentley::DSegment3d::From(0, 0, 0, 1, 0, 0)));
  }

  // Must stay above design: members are initialised in declaration order, and the design receives
  // this object's address.
  DGNProducerOptions options;
  OpenedDesign design;
  GeometryInfo info;
  LevelMemberMap levelMembers;
  ContainmentMap pendingSymbology;
  PendingStyleMap pendingStyleSets;
  // Holds the addresses of the three maps above, so tests see in those maps what the flush files
  // through the context.
  WalkContext context{&levelMembers, &pendingSymbology, &pendingStyleSets};
};

// Each call has one thing wrong and the rest valid: a text element with a good line, a null
// record, and a null curve vector for a line element. None of them may leave a group behind.
TEST_F(MergeWalk, ATypeNameOutsideTheTableOrNoRecordJoinsNothing) {
  DGNGeometryUtil::AddToCurveGroup3d(&Record(11), ALine(), &context.curveGroups,
                                     pendingSymbology, nullptr);
  DGNGeometryUtil::AddToCurveGroup3d(nullptr, ALine(), &context.curveGroups,
                                     pendingSymbology, nullptr);
  DGNGeometryUtil::AddToCurveGroup3d(&Record(10), Bentley::CurveVectorPtr(),
                                     &context.curveGroups, pendingSymbology,
                                     nullptr);
  EXPECT_FALSE(DGNObjectBuilder::HasPendingMergeGroups(&context));
}

TEST_F(MergeWalk, A3dGroupIsRenamedBySetWhenASecondElementJoins) {
  for (Bentley::DgnPlatform::ElementId id : {13, 14}) {
    GeometryInfo &record = Record(id);
    DGNGeometryUtil::AddToCurveGroup3d(
        &record, DGNGeometryUtil::ElementToCurveVectorGuarded(&record),
        &context.curveGroups, pendingSymbology, nullptr);
    // Still one group after the second round, so the circle and the ellipse have the same key.
    ASSERT_EQ(context.curveGroups.size(), 1u);
    EXPECT_EQ(context.curveGroups.begin()->second.label.ToUTF8().Str(),
              id == 13 ? "Circle" : "Ellipse Set");
  }
  // These are references into the map, and the flush below empties it, so the group is inspected
  // before that.
  const auto &[key, group] = *context.curveGroups.begin();
  EXPECT_TRUE(key.closed);
  EXPECT_EQ(group.curveVectors.size(), 2u)
      << "closed groups keep one vector per element";
  GeometryList out;
  DGNObjectBuilder::FlushMergeGroups(&context, &info, nullptr, out);
  EXPECT_FALSE(DGNObjectBuilder::HasPendingMergeGroups(&context));
}

// Adds two lines by hand, looks at the group, then flushes it and follows the object into the
// collector and the level lists.
TEST_F(MergeWalk, TheFlushMakesOneObjectPerGroupAndEmptiesTheGroups) {
  DGNGeometryUtil::AddToCurveGroup3d(&Record(10), ALine(), &context.curveGroups,
                                     pendingSymbology, nullptr);
  // Copied, not referenced: the next call of Record overwrites the id in the shared record, and
  // the group has to keep the first one.
  const UTF8String firstId = info.geometryId;
  DGNGeometryUtil::AddToCurveGroup3d(&Record(12), ALine(), &context.curveGroups,
                                     pendingSymbology, nullptr);
  ASSERT_TRUE(DGNObjectBuilder::HasPendingMergeGroups(&context));
  ASSERT_EQ(context.curveGroups.size(), 1u);
  // Refers into the map that the flush empties, so all the checks of the group come before the
  // flush.
  const CurveGroup &group = context.curveGroups.begin()->second;
  // Two elements are remembered, though their lines now sit in one vector.
  EXPECT_EQ(group.elements.size(), 2u);
  EXPECT_EQ(group.curveVectors.size(), 1u)
      << "open 3D groups merge into the first vector";
  EXPECT_TRUE(group.displayPriorities.empty());
  EXPECT_EQ(group.geometryId, firstId);

  GeometryList out;
  DGNObjectBuilder::FlushMergeGroups(&context, &info, nullptr, out);
  EXPECT_FALSE(DGNObjectBuilder::HasPendingMergeGroups(&context));
  ASSERT_EQ(out.size(), 1u);
  // "Line Set" comes from the second line joining, and the count 2 from the two lines in the
  // merged vector.
  EXPECT_EQ(Describe(out[0]), "Curve:Line Set:2");
  EXPECT_EQ(out[0]->Id(), firstId);
  EXPECT_EQ(design.Producer().Collector()->QueryObject(firstId), out[0])
      << "registered";
  // Counts over all levels, so a second filing would be noticed even if it were under another
  // level.
  std::size_t listed = 0;
  for (const auto &[level, ids] : levelMembers)
    for (const UTF8String &id : ids)
      listed += id == firstId;
  EXPECT_EQ(listed, 1u) << "the group's id is filed once under its level";
}

} // namespace
