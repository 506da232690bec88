// The assembly object: what it answers, and how it turns the walks' pending
// style sets into overriding-style pairs along instance paths.

#include "ContextSupport.h"

#include "model/DGNAssembly.h"
#include "model/DGNPart.h"
#include "model/DGNRenderStyles.h"
#include "model/DGNTypeIds.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/ObjectVisitor.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using Vesk::testing::ExtensionData;

namespace {

using Defs = ExtensionDataTypeIdDefinition;

// The tests build assemblies directly, without a producer run. The producer is a member so that it
// is current for the whole test, and its collector is the registry in which the path search looks
// ids up.
class Assembly : public ::testing::Test {
protected:
  DGNProducerImpl producer{UTF16String("C:\\p\\plan.dgn"), nullptr};
  void SetUp() override {
    // Assemblies are not handed a producer, yet their answers follow its treatedAs2d flag, so the
    // producer must be current before one is made.
    producer.MakeCurrent();
    // The marks live outside the fixture and would otherwise carry over from an earlier test.
    ClearInheritedSymbology();
  }

  std::unique_ptr<DGNAssembly> Make(const char *path = "C:\\p\\plan.dgn") {
    return std::make_unique<DGNAssembly>(
        UTF16String(path), UTF16String("Default"), "plan.dgn_0", false, 1000);
  }
  /// Registers a part under \p id, so that instance paths pass through it.
  void RegisterComponent(const char *id) {
    // The collector is given the part as an IObject. The fixture keeps no pointer to it, and later
    // lookups go by id.
    producer.Collector()->AddObject(static_cast<IObject *>(
        new DGNPart(UTF16String("DOOR"), UTF16String("Default"), id, true)));
  }
};

TEST_F(Assembly, StartsEmptyWithTheLabelOfItsPath) {
  auto assembly = Make("C:\\p\\DOOR.1");
  EXPECT_EQ(assembly->Id(), UTF8String("plan.dgn_0"));
  EXPECT_EQ(assembly->Label(), UTF16String("DOOR"))
      << "the file name without extension";
  EXPECT_EQ(assembly->NestDepth(), 1000u);
  EXPECT_EQ(assembly->NumberOfChildren(), 0u);
  EXPECT_EQ(assembly->FileProperties(), nullptr);
  EXPECT_TRUE(assembly->LayerSet().IsEmpty());
  EXPECT_TRUE(assembly->CameraSet().IsEmpty());
  EXPECT_EQ(assembly->NumberOfOverridingStyles(), 0u);
  EXPECT_EQ(assembly->NumberOfOverridingVisibilities(), 0u);
  // Starts at a value that is not the answer, so the check proves that the getter wrote to it.
  UnitTypeEnum unit = UnitTypeEnum::Foot;
  EXPECT_EQ(assembly->LengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(static_cast<int>(unit), 11);
  // Specified together with Unset: a caller cannot take Specified alone as proof of a usable angle
  // unit.
  EXPECT_EQ(assembly->DisplayAngleUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);
}

TEST_F(Assembly, BadIndexesThrowOrLeaveTheOutputs) {
  auto assembly = Make();
  try {
    // The child count is the first index out of range. The assembly is empty, so this asks for
    // child 0.
    assembly->Child(assembly->NumberOfChildren());
    FAIL() << "no exception";
  } catch (const GeneralException &error) {
    EXPECT_EQ(error.Message(), "Invalid index to child of DGNAssembly.");
  }
  // Both outputs are filled beforehand. Unlike Child, this getter does not throw on a bad index,
  // so unchanged contents are the only sign that nothing was found.
  IdSet path{"kept"};
  IdSet styles{"also kept"};
  assembly->OverridingStyles(0, path, styles);
  EXPECT_EQ(path, IdSet{"kept"});
  EXPECT_EQ(styles, IdSet{"also kept"});
}

TEST_F(Assembly, CamerasAndViewsAreKeptOnce) {
  auto assembly = Make();
  assembly->AddCamera("c");
  assembly->AddCamera("c");
  assembly->AddView("v");
  EXPECT_EQ(assembly->CameraSet(), IdSet{"c"});
  EXPECT_EQ(assembly->ViewSet(), IdSet{"v"});
}

TEST_F(Assembly, AnswersTheComponentExtensionData) {
  for (bool treatedAs2d : {false, true}) {
    // Set before Make, so that the flag holds both when the assembly is built and when it is
    // asked.
    producer.treatedAs2d = treatedAs2d;
    auto assembly = Make();
    const std::string dimension = treatedAs2d ? "2D" : "3D";
    // The component record depends on the flag: absent for 3D, present for 2D. The active-model
    // record below is there in both cases.
    EXPECT_EQ(ExtensionData(*assembly, Defs::DGNComponentOrInstanceInfoTypeId())
                  .has_value(),
              treatedAs2d)
        << dimension;
    EXPECT_TRUE(ExtensionData(*assembly, Defs::DGNIsActiveModelTypeId()))
        << dimension;
    EXPECT_FALSE(ExtensionData(*assembly, Defs::DGNModelInfoTypeId()))
        << "no record";
    EXPECT_EQ(ExtensionData(*assembly, FreeorbitTypeId), "Freeorbit");
    EXPECT_FALSE(ExtensionData(*assembly, MarkerTypeId1));
  }
}

// Overrides a single visit method, so the count stays 0 if an assembly is dispatched as another
// kind.
class AssemblyCounter : public ObjectVisitor {
public:
  int assemblies = 0;
  void VisitAssembly(const IAssembly &) override { ++assemblies; }
};

TEST_F(Assembly, IsVisitedAsAnAssembly) {
  AssemblyCounter counter;
  Make()->AcceptVisitor(&counter);
  EXPECT_EQ(counter.assemblies, 1);
}

// Instance paths: "g" is a geometry of the definition "def", which two
// instances place in the model's assembly "model"; "inner" is a nested
// definition placed by "nested" inside "def".
struct PathCase {
  const char *name;
  // Links lead outwards, from an id to the ids that hold it. An id with several holders branches
  // the search, and an id without an entry ends a path.
  ContainmentMap containment;
  // Instances whose paths are dropped, but only where such an instance is the outermost of the
  // path.
  InstanceIdSet stops;
  // Ids marked as inheriting symbology before the search. A path is dropped when both its
  // outermost instance and the object itself are marked.
  std::vector<const char *> inherited;
  // Each path runs from the outermost instance to the object.
  std::vector<std::vector<UTF8String>> expected;
};

TEST_F(Assembly, InstancePathsFollowTheContainmentLinks) {
  // Registered parts are passed through without being listed. The instance ids are left
  // unregistered, and an id the registry does not hold counts as an instance.
  RegisterComponent("def");
  RegisterComponent("inner");
  RegisterComponent("model");
  // From g the search passes def, branches to i1 and i2, and ends both branches at model. As def
  // and model are parts, the paths are {i1, g} and {i2, g}.
  const ContainmentMap twoPlacements = {{"g", {"def"}},
                                        {"def", {"i1", "i2"}},
                                        {"i1", {"model"}},
                                        {"i2", {"model"}}};
  const PathCase cases[] = {
      {"an object directly in the model", {{"g", {"model"}}}, {}, {}, {}},
      {"a definition placed twice",
       twoPlacements,
       {},
       {},
       {{"i1", "g"}, {"i2", "g"}}},
      {"the outermost instance stops paths",
       twoPlacements,
       {"i1"},
       {},
       {{"i2", "g"}}},
      {"only an inner instance stops nothing",
       {{"g", {"inner"}},
        {"inner", {"nested"}},
        {"nested", {"def"}},
        {"def", {"i1"}},
        {"i1", {"model"}}},
       {"nested"},
       {},
       {{"i1", "nested", "g"}}},
      {"outermost instance and object both inherit",
       twoPlacements,
       {},
       {"i1", "g"},
       {{"i2", "g"}}},
      {"only the object inherits",
       twoPlacements,
       {},
       {"g"},
       {{"i1", "g"}, {"i2", "g"}}},
      {"an id the registry does not hold counts as an instance",
       {{"g", {"unregistered"}}, {"unregistered", {"model"}}},
       {},
       {},
       {{"unregistered", "g"}}},
  };
  for (const PathCase &c : cases) {
    // The marks outlast a case, so each case starts by clearing them.
    ClearInheritedSymbology();
    for (const char *id : c.inherited)
      MarkInheritedSymbology(id);
    // The search starts with the object alone, puts holders in front of it, and has to take them
    // off again before it returns.
    std::deque<UTF8String> path{"g"};
    std::vector<IdSet> out;
    EnumerateInstancePaths("g", c.containment, c.stops, path, out);
    std::vector<std::vector<UTF8String>> got;
    for (const IdSet &ids : out) {
      std::vector<UTF8String> one;
      // Copied out by index, so that the comparison covers the order of the ids as well.
      for (std::size_t i = 0; i < ids.Size(); ++i)
        one.push_back(ids.At(i));
      got.push_back(one);
    }
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_EQ(path, std::deque<UTF8String>{"g"})
        << c.name << ": the path is as it was";
  }
}

// Definitions that nest and repeat can make the paths of one object grow
// without end (or a damaged map can loop): the search stops at its bounds.
TEST_F(Assembly, InstancePathsAreBounded) {
  // Here g lies in 200 ids, all of them in hub, which lies in 200 more. That makes 200 x 200 =
  // 40000 paths of only four ids, so it tests the number of paths and not their depth.
  ContainmentMap wide{{"g", {}}, {"hub", {}}};
  for (int i = 0; i < 200; ++i) {
    wide["g"].push_back("a" + std::to_string(i));
    wide["a" + std::to_string(i)] = {"hub"};
    wide["hub"].push_back("b" + std::to_string(i));
  }
  std::deque<UTF8String> path{"g"};
  std::vector<IdSet> out;
  EnumerateInstancePaths("g", wide, {}, path, out);
  EXPECT_EQ(out.size(), 200u * 200u) << "every occurrence within the bounds";
  out.clear();
  // The last argument limits how many paths are added. The search stops there and keeps those
  // already found.
  EnumerateInstancePaths("g", wide, {}, path, out, 1000);
  EXPECT_EQ(out.size(), 1000u) << "cut at the paths left";

  // A chain of 100 links from i0 to i100. The depth bound is reached before the end of the chain,
  // and a path cut off that way is dropped, not reported in part.
  ContainmentMap deep;
  for (int i = 0; i < 100; ++i)
    deep["i" + std::to_string(i)] = {"i" + std::to_string(i + 1)};
  path = {"i0"};
  out.clear();
  EnumerateInstancePaths("i0", deep, {}, path, out);
  EXPECT_TRUE(out.empty()) << "no path deeper than the bound";

  // Since a and b hold each other, no outermost holder is ever reached. The search has to end
  // through its bounds and yields nothing.
  const ContainmentMap loop{{"g", {"a"}}, {"a", {"b"}}, {"b", {"a"}}};
  path = {"g"};
  out.clear();
  EnumerateInstancePaths("g", loop, {}, path, out);
  EXPECT_TRUE(out.empty());
}

} // namespace
