// The object walker on a hand-made producer: what it reaches, in which
// order, and what it writes for each kind.

#include "FakeProducer.h"

#include "vesk/testkit/ObjectWalker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vesk;
using Json = TestkitJson;

// The tests share this fixture, which walks a fake producer with two extension type ids and looks
// entries up by object id. googletest builds a new fixture, and so a new producer, for every test,
// so a switch set on the producer in one test does not reach the next.
class ObjectWalkerTest : public testing::Test {
protected:
  Json Walk() {
    WalkOptions options;
    // Both ids are passed although the fake answers just one of them, which lets a test see that
    // an unanswered id leaves nothing behind.
    options.extensionDataTypeIds = {FakeHost::kAnsweredTypeId,
                                    FakeHost::kUnansweredTypeId};
    return ObjectWalker(producer, options).Walk();
  }

  // Returns a reference into the given walk, so the walk must outlive it. Tests that pass a
  // temporary walk have to copy the result.
  static const Json &Entry(const Json &walked, const std::string &id) {
    for (const Json &entry : walked["objects"])
      if (entry["id"] == id)
        return entry;
    // Static, so that the returned reference stays valid after the call. ADD_FAILURE marks the
    // test as failed but does not return, unlike FAIL, which cannot be used in a function with a
    // result.
    static const Json none;
    ADD_FAILURE() << "no entry " << id;
    return none;
  }

  FakeHost::FakeProducer producer;
};

TEST_F(ObjectWalkerTest, VisitsEachObjectOnceDepthFirstFromTheRoot) {
  const Json walked = Walk();
  EXPECT_EQ(walked["root"], "file");
  std::vector<std::string> ids, kinds;
  for (const Json &entry : walked["objects"]) {
    ids.push_back(entry["id"]);
    kinds.push_back(entry["kind"]);
  }
  // The set names itself, the layer names the curve and the instance the
  // part: none of them is visited twice.
  EXPECT_EQ(ids, (std::vector<std::string>{"file", "part", "curve", "style",
                                           "set", "layer", "asm", "inst",
                                           "broken", "nowhere"}));
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "File", "Part", "Curve", "RenderStyle", "GeometricSet",
                       "Layer", "Assembly", "Instance", "Point", "Missing"}));
  // Compares the whole object, so an id that leads to no object must give these two keys and
  // nothing more.
  EXPECT_EQ(Entry(walked, "nowhere"),
            (Json{{"id", "nowhere"}, {"kind", "Missing"}}));
  // The reference of the set to itself is still written as a child, though it causes no second
  // visit.
  EXPECT_EQ(Entry(walked, "set")["children"], Json::array({"set"}));
  EXPECT_EQ(Entry(walked, "inst")["children"], Json::array({"part"}));
  EXPECT_EQ(Entry(walked, "inst")["instanceChild"], "part");
}

TEST_F(ObjectWalkerTest, WritesTheCurveThroughItsInterfaces) {
  // A copy, because the walk it is taken from is gone at the end of this statement.
  const Json curve = Entry(Walk(), "curve");
  EXPECT_EQ(curve["label"], "Line 7");
  EXPECT_EQ(curve["styles"], Json::array({"style"}));
  EXPECT_EQ(curve["units"]["length"], EnumValue(UnitTypeEnum::Meter));
  // The key is present with a null: a value that is not specified is written, not left out.
  EXPECT_TRUE(curve["units"]["displayLength"].is_null());
  // The first row of the matrix, with the shift of 10 along x in its last column.
  EXPECT_EQ(curve["transform"][0], Json::array({1.0, 0.0, 0.0, 10.0}));
  EXPECT_EQ(curve["visible"], true);

  const Json &data = curve["curveData"];
  // Fatal, since the lines below index both entries.
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[0]["type"], "Line");
  EXPECT_EQ(data[0]["origin"], Json::array({1.0, 2.0, 3.0}));
  EXPECT_EQ(data[0]["direction"], Json::array({0.0, 0.0, 1.0}));
  EXPECT_EQ(data[0]["parameterRange"], Json::array({0.0, 1.0}));
  EXPECT_TRUE(data[0]["closed"].is_null()); // not answered by the line
  EXPECT_EQ(data[1]["type"], "PolyLine");
  EXPECT_EQ(data[1]["points"], Json::parse("[[0.0,-0.0,0.0],[0.5,-0.25,0.0]]"));
  EXPECT_EQ(data[1]["closed"], false);
}

TEST_F(ObjectWalkerTest,
       AsksOnlyTheGivenExtensionTypeIdsAndResolvesProperties) {
  const Json curve = Entry(Walk(), "curve");
  // Two type ids were asked and one answered, hence one entry.
  ASSERT_EQ(curve["extensionData"].size(), 1u);
  EXPECT_EQ(curve["extensionData"][0]["typeId"], FakeHost::kAnsweredTypeId);
  EXPECT_EQ(curve["extensionData"][0]["data"], R"({"answer":42})");

  ASSERT_EQ(curve["properties"].size(), 2u);
  EXPECT_EQ(curve["properties"][0], (Json{{"id", "prop1"},
                                          {"label", "Colour"},
                                          {"kind", "Single"},
                                          {"value", "red"}}));
  // A property id that resolves to no property keeps its place in the list and is marked as
  // missing.
  EXPECT_EQ(curve["properties"][1], (Json{{"id", "ghost"}, {"missing", true}}));

  // Without options no type id is asked, so the data that the curve could answer does not appear.
  const Json withoutIds = ObjectWalker(producer).Walk();
  EXPECT_TRUE(Entry(withoutIds, "curve")["extensionData"].empty());
}

TEST_F(ObjectWalkerTest, WritesTheOtherKindsValues) {
  // Held in a local, because the references taken below point into it.
  const Json walked = Walk();
  const Json &style = Entry(walked, "style");
  EXPECT_EQ(style["diffuseColor"], Json::array({255, 0, 0, 255}));
  EXPECT_EQ(style["opacity"], 0.5);
  EXPECT_TRUE(style["shininess"].is_null());

  const Json &layer = Entry(walked, "layer");
  EXPECT_EQ(layer["layerNumber"], 64);
  EXPECT_EQ(layer["members"], Json::array({"curve"}));
  EXPECT_EQ(layer["visible"], false);

  const Json &part = Entry(walked, "part");
  EXPECT_EQ(part["attributeSets"]["layers"], Json::array({"layer"}));
  EXPECT_TRUE(part["fileProperties"].is_null());
  EXPECT_EQ(Entry(walked, "file")["rootFile"], true);
  EXPECT_TRUE(Entry(walked, "inst")["transform"].is_array());
}

TEST_F(ObjectWalkerTest, AThrowingGetterEndsOnlyThatObjectsEntry) {
  const Json walked = Walk();
  const Json &broken = Entry(walked, "broken");
  EXPECT_EQ(broken["kind"], "Point");
  EXPECT_EQ(broken["error"], "point is damaged");
  // The getter threw before a value was there, so the entry has the error in place of the point.
  EXPECT_FALSE(broken.contains("point"));
  EXPECT_EQ(walked["objects"].back()["id"], "nowhere"); // the walk went on
}

TEST_F(ObjectWalkerTest,
       VisitHandsOverWalksEntriesOneAtATimeAndCountKindsReachesTheSame) {
  const Json walked = Walk();
  WalkOptions options;
  options.extensionDataTypeIds = {FakeHost::kAnsweredTypeId,
                                  FakeHost::kUnansweredTypeId};
  // One walker serves both Visit and CountKinds, so the second pass must not be cut short by what
  // the first one visited.
  ObjectWalker walker(producer, options);
  Json visited = Json::array();
  const Json root =
      walker.Visit([&](Json &&entry) { visited.push_back(std::move(entry)); });
  EXPECT_EQ(root, walked["root"]);
  EXPECT_EQ(visited, walked["objects"]);
  // The counts made by walking must equal those taken from a finished walk.
  EXPECT_EQ(walker.CountKinds(), ObjectWalker::KindCounts(walked));
}

TEST_F(ObjectWalkerTest, AProducerWithoutRootGivesNoObjects) {
  producer.hasRoot = false;
  const Json walked = Walk();
  EXPECT_TRUE(walked["root"].is_null());
  EXPECT_TRUE(walked["objects"].empty());
  EXPECT_TRUE(ObjectWalker(producer).CountKinds().empty());
}

TEST_F(ObjectWalkerTest, WalkIsRepeatableAndConvertsToPlainJson) {
  const Json first = Walk();
  // Comparing the text also pins the order of the keys and the way numbers are written.
  EXPECT_EQ(first.dump(), Walk().dump());
  const nlohmann::json plain = first;
  EXPECT_EQ(plain["objects"].size(), first["objects"].size());

  const auto counts = ObjectWalker::KindCounts(first);
  EXPECT_EQ(counts.at("Missing"), 1u);
  EXPECT_EQ(counts.at("Curve"), 1u);
  // The ten objects of the walk are of ten different kinds, counting Missing as one.
  EXPECT_EQ(counts.size(), 10u);
}

} // namespace
