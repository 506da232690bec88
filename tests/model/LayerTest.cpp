// Layers: levels of a walk's level-member map become layers of its owner,
// alone and at the end of a part's walk.

#include "DesignTestSupport.h"
#include "ProducerRunSupport.h"

#include "model/DGNCrashGuard.h"
#include "model/DGNLayer.h"
#include "model/DGNPart.h"
#include "model/DGNUtilLayers.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/interfaces/ILayer.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "DgnPlatformTesting/Faults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DgnPlatform::DgnAttachment;
using Bentley::DgnPlatform::DgnModel;

namespace {

/// Levels: 5 "Walls" (element id 1234), 6 without name or description (1300),
/// 8 with a status other than success (1400), 9 "Doors" (1500), which the
/// first open view turns off for attachment 60 only. Level 77 is not in the
/// table. With the attachment, model 0 has components and makes no part.
build::FileBuilder LevelsFile(bool withAttachment = true) {
  // The four lines lie on levels 5, 77, 5 and 6, in that order, and none on level 9. A part's walk
  // can therefore make layers only for levels 5 and 6, whereas the tests that call CreateLayers
  // directly name their levels themselves.
  build::FileBuilder file = DesignFile(L"C:\\p\\levels.dgn");
  file.Level(5).ElementId(1234).Name(L"Walls").Description(L"Outer walls");
  file.Level(6).ElementId(1300);
  file.Level(8).ElementId(1400).Name(L"Broken").Status(3);
  file.Level(9).ElementId(1500).Name(L"Doors");
  build::ModelBuilder &model = file.Model(0, L"Default").UorPerMeter(1000);
  model.Line(10, {0, 0, 0}, {1000, 0, 0}).Level(5);
  model.Line(11, {0, 0, 0}, {0, 1000, 0}).Level(77);
  model.Line(12, {0, 0, 0}, {1000, 1000, 0}).Level(5);
  model.Line(13, {0, 0, 0}, {2000, 0, 0}).Level(6);
  if (withAttachment)
    model.Attachment(60, L"C:\\p\\levels.dgn", L"Other");
  file.Model(1, L"Other");
  // Limiting the mask to the attachment leaves level 9 visible in model 0 itself, which lets one
  // level give both answers.
  file.ViewGroups().Active().View(0).RootModel(0).LevelOff(
      9, standin::LevelMaskTarget::Attachment(60));
  return file;
}

class Layers : public ::testing::Test {
protected:
  // The design has to stay declared before the model pointer, which is initialised from it and
  // points into it.
  OpenedDesign design{LevelsFile()};
  DgnModel *model = design.Model(0);

  // Takes the first attachment without a check, so it relies on the fixture's file being built
  // with one.
  DgnAttachment *Attachment() { return (*model->GetDgnAttachmentsP())[0]; }
  ObjectCollector &Registry() { return *design.Producer().Collector(); }
  // The registry hands out general objects, so the cast also verifies that the id belongs to a
  // layer and not to something else.
  DGNLayer &Layer(const char *id) {
    auto *layer = dynamic_cast<DGNLayer *>(Registry().QueryObject(id));
    EXPECT_NE(layer, nullptr) << id;
    return *layer;
  }
};

// A layer id joins the owner's id and the level's element id, not the level id: level 5 has
// element id 1234 and gives P1_1234. The level id itself is kept as the layer number.
TEST_F(Layers, EachHeldLevelBecomesOneLayerOfTheOwner) {
  const LevelMemberMap members = {
      {77, {"e"}}, {9, {"f"}}, {8, {"d"}}, {6, {"c"}}, {5, {"a", "b", "a"}}};
  IdSet owned;
  DGNUtil::CreateLayers(members, model, "P1", &owned, nullptr);
  // Ascending level ids; levels 8 (bad status) and 77 (not held) make none.
  EXPECT_EQ(Ids(owned),
            (std::vector<std::string>{"P1_1234", "P1_1300", "P1_1500"}));
  // The rejected level must be absent from the registry too, not only from the owner's set.
  EXPECT_FALSE(Registry().HasObject("P1_1400"));

  DGNLayer &walls = Layer("P1_1234");
  EXPECT_EQ(walls.Label(), UTF16String("Walls"));
  EXPECT_EQ(walls.Description(), UTF16String("Outer walls"));
  EXPECT_EQ(walls.LayerNumber(), 5);
  EXPECT_TRUE(walls.IsVisible());
  EXPECT_EQ(Ids(walls.MemberSet()), (std::vector<std::string>{"a", "b", "a"}))
      << "repeats kept";
  EXPECT_TRUE(walls.ReservedSet().IsEmpty());

  // A missing name does not cost the level its layer; only the label and description stay empty.
  DGNLayer &unnamed = Layer("P1_1300");
  EXPECT_TRUE(unnamed.Label().IsEmpty());
  EXPECT_TRUE(unnamed.Description().IsEmpty());
  EXPECT_EQ(Ids(unnamed.MemberSet()), (std::vector<std::string>{"c"}));
}

// Both calls use the same level and members and differ in owner and attachment. The owner prefix
// keeps the two layers apart, so each can hold its own visibility.
TEST_F(Layers, VisibilityIsTestedAgainstTheAttachmentWhenGiven) {
  const LevelMemberMap members = {{9, {"f"}}};
  IdSet ofModel, ofReference;
  DGNUtil::CreateLayers(members, model, "P1", &ofModel, nullptr);
  DGNUtil::CreateLayers(members, model, "R", &ofReference, Attachment());
  EXPECT_TRUE(Layer("P1_1500").IsVisible());
  EXPECT_FALSE(Layer("R_1500").IsVisible())
      << "the view turns level 9 off for attachment 60";
  EXPECT_EQ(Ids(ofReference), (std::vector<std::string>{"R_1500"}))
      << "layers are per owner";
}

TEST_F(Layers, NothingWithoutAnOwnerSetOrAModel) {
  const LevelMemberMap members = {{5, {"a"}}};
  // The count is taken before either call, so it also reveals a layer that was registered but
  // listed in no set. With no owner set there is nowhere to list a layer, so none may be created.
  const std::size_t registered = Registry().OwnedCount();
  DGNUtil::CreateLayers(members, model, "P1", nullptr, nullptr);
  IdSet owned;
  DGNUtil::CreateLayers(members, nullptr, "P1", &owned, nullptr);
  EXPECT_TRUE(owned.IsEmpty());
  EXPECT_EQ(Registry().OwnedCount(), registered);
}

TEST_F(Layers, AFaultingLevelLookupCostsOnlyThatLayer) {
  if (!DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "faults pass the guard in this build";
  standin::testing::ScopedFaults faults;
  // The fault is armed for one lookup of level 5. The guard has to end only that lookup, so the
  // loop still reaches level 6 and makes P1_1300.
  faults.Arm(standin::faults::Site::LevelLookup, 5, 1);
  IdSet owned;
  DGNUtil::CreateLayers({{5, {"a"}}, {6, {"c"}}}, model, "P1", &owned, nullptr);
  EXPECT_EQ(Ids(owned), (std::vector<std::string>{"P1_1300"}));
  // Confirms that level 5 is missing because of the fault and not for some other reason.
  EXPECT_EQ(standin::faults::FiredCount(standin::faults::Site::LevelLookup),
            1u);
}

// Here the map is filled by the part's own walk. Children 0 to 3 are the lines in file order: 0
// and 2 share level 5, 3 is on level 6, and 1 is on level 77, which is not in the table, so it
// stays a child without a layer. Level 9 has no element and gives no layer.
TEST(LayersInARun, APartListsTheLayersOfItsObjects) {
  ProducerRun run(LevelsFile(false));
  DGNPart &part = run.Part("levels.dgn_0");
  ASSERT_EQ(part.NumberOfChildren(), 4u);
  EXPECT_EQ(
      Ids(part.LayerSet()),
      (std::vector<std::string>{"levels.dgn_0_1234", "levels.dgn_0_1300"}));
  auto *walls = run.As<ILayer>("levels.dgn_0_1234");
  ASSERT_NE(walls, nullptr);
  EXPECT_EQ(Ids(walls->MemberSet()),
            (std::vector<std::string>{part.Child(0).Id().Str(),
                                      part.Child(2).Id().Str()}));
  auto *unnamed = run.As<ILayer>("levels.dgn_0_1300");
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(Ids(unnamed->MemberSet()),
            (std::vector<std::string>{part.Child(3).Id().Str()}));
}

} // namespace
