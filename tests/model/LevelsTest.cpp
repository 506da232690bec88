// Visibility, levels and display priority against built design files.

#include "DesignTestSupport.h"

#include "model/DGNUtilLevels.h"

#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatformStandIn/DesignFileData.h"

#include <cstdint>
#include <limits>

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DgnPlatform::DgnModel;
using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::MSElementDescr;

namespace {

constexpr std::int32_t NoPriority = static_cast<std::int32_t>(0x80000000u);

std::int64_t Priority(std::int32_t high, std::int32_t order) {
  return static_cast<std::int64_t>(high) * (std::int64_t(1) << 32) + order;
}

/// Levels: 5 (priority 5), 6 frozen, 7 display off, 8 off but status 3, 9
/// plain, 64 frozen, 70 (priority INT32_MAX). The active group's view 0 is
/// closed; view 1, the first open one, turns level 9 off for model 0 and
/// level 5 off for attachment 60.
build::FileBuilder LevelsFile() {
  build::FileBuilder file = DesignFile(L"C:\\p\\levels.dgn");
  file.Level(5).Priority(5);
  file.Level(6).Frozen(true);
  file.Level(7).Display(false);
  file.Level(8).Display(false).Status(3);
  file.Level(9);
  file.Level(64).Frozen(true);
  file.Level(70).Priority(std::numeric_limits<std::int32_t>::max());
  build::ModelBuilder &model = file.Model(0, L"Default");
  model.Line(10, {0, 0, 0}, {1, 0, 0}).Level(5).Priority(NoPriority);
  model.Line(11, {0, 0, 0}, {1, 0, 0}).Level(0).Priority(-2);
  model.Line(12, {0, 0, 0}, {1, 0, 0}).Level(70).Priority(1);
  model.Line(13, {0, 0, 0}, {1, 0, 0}).Level(64);
  model.Line(14, {0, 0, 0}, {1, 0, 0}).Level(77); // no such level
  model.Line(15, {0, 0, 0}, {1, 0, 0}).Level(9).NotDisplayed();
  model.Line(16, {0, 0, 0}, {1, 0, 0}).Level(6);
  model.Element(17, standin::ElementKind::NonGraphic).Level(5);
  model.Line(18, {0, 0, 0}, {1, 0, 0}).Level(9);
  model.Attachment(60, L"C:\\p\\levels.dgn", L"Other").Level(5);
  model.Attachment(61, L"C:\\p\\levels.dgn", L"Other").Level(0);
  file.Model(1, L"Other");
  build::ViewGroupBuilder &group = file.ViewGroups().Active();
  group.View(0).Open(false).RootModel(0);
  group.View(1).Open(true).RootModel(0).LevelOff(9).LevelOff(
      5, standin::LevelMaskTarget::Attachment(60));
  return file;
}

class Levels : public ::testing::Test {
protected:
  OpenedDesign design{LevelsFile()};
  DgnModel *model = design.Model(0);

  Bentley::DgnPlatform::DgnAttachment *Attachment(std::size_t i) {
    return (*model->GetDgnAttachmentsP())[i];
  }
  bool Visible(const ElementHandle &element, bool inSharedCell = false,
               bool defaultLevelVisible = true, bool overridden = false,
               Bentley::DgnPlatform::DgnModelRef *attachment = nullptr) {
    return DGNUtil::IsElementVisible(
        element, DGNAttributeCollector::Collect(element),
        DGNUtil::IsGraphicAndDisplayed(element), overridden,
        defaultLevelVisible, inSharedCell, attachment);
  }
};

TEST_F(Levels, DisplayPriorityPutsTheSummedPriorityAboveTheDrawOrder) {
  struct Case {
    Bentley::DgnPlatform::ElementId element;
    std::int32_t order;
    std::int64_t expected;
  } cases[] = {
      {10, 7, Priority(5, 7)},  // 0x80000000 counts as 0; level priority 5
      {11, 3, Priority(-2, 3)}, // negative priority, level 0
      {11, -1, Priority(-2, -1)},
      // INT32_MAX + 1 wraps to INT32_MIN instead of overflowing.
      {12, 0, Priority(std::numeric_limits<std::int32_t>::min(), 0)},
      // INT64_MIN + (-1) wraps too: the draw order borrows from the priority.
      {12, -1, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case &c : cases) {
    std::int64_t out = 0;
    ASSERT_TRUE(
        DGNUtil::GetDisplayPriority(design.Element(c.element), out, c.order));
    EXPECT_EQ(out, c.expected)
        << "element " << c.element << ", order " << c.order;
  }
}

TEST_F(Levels, ANonGraphicElementHasNoPriorityAndIsNeverDisplayed) {
  ElementHandle element = design.Element(17);
  std::int64_t out = 99;
  EXPECT_FALSE(DGNUtil::GetDisplayPriority(element, out, 1));
  EXPECT_EQ(out, 99);
  EXPECT_FALSE(DGNUtil::IsGraphicAndDisplayed(element));
  DGNUtil::MarkElementNotDisplayed(element);
  EXPECT_EQ(element.GetElementDescrCP(), nullptr) << "marking wrote nothing";
  EXPECT_FALSE(DGNUtil::GetDisplayPriority(ElementHandle(), out, 1));
}

TEST_F(Levels, MarkingChangesOnlyTheHandlesOwnCopy) {
  ElementHandle element = design.Element(18);
  ASSERT_TRUE(DGNUtil::IsGraphicAndDisplayed(element));
  DGNUtil::MarkElementNotDisplayed(element);
  EXPECT_FALSE(DGNUtil::IsGraphicAndDisplayed(element));
  EXPECT_TRUE(DGNUtil::IsGraphicAndDisplayed(design.Element(18)));
  EXPECT_FALSE(DGNUtil::IsGraphicAndDisplayed(design.Element(15)));
}

/// A graphic line whose data is cut to \p size bytes after the platform made
/// it (the platform itself always keeps whole headers).
ElementHandle CutElement(std::size_t size, DgnModel *model) {
  auto data = std::make_shared<standin::ElementData>();
  data->kind = standin::ElementKind::Line;
  data->Element()->SetGraphic(true);
  auto descriptor = MSElementDescr::Create(data, model);
  descriptor->GetDataR().bytes.resize(size);
  return ElementHandle(descriptor, nullptr);
}

TEST_F(Levels, DataTooShortForTheHeaderCountsAsNoData) {
  for (std::size_t size : {0u, 3u, 39u, 40u}) {
    ElementHandle element = CutElement(size, model);
    std::int64_t out = 0;
    EXPECT_FALSE(DGNUtil::IsGraphicAndDisplayed(element)) << size;
    EXPECT_EQ(DGNUtil::GetDisplayPriority(element, out, 0), size >= 40) << size;
    DGNUtil::MarkElementNotDisplayed(element);
    EXPECT_EQ(element.GetData()->bytes.size(), size)
        << "nothing written past the end";
  }
}

TEST_F(Levels, LevelVisibilityThroughTheFirstOpenViewAndTheLevelsFlags) {
  struct Case {
    std::uint32_t level;
    bool withViewGroup;
    bool visible;
  } cases[] = {
      {0, true, true},  // no level
      {9, true, false}, // off in the first open view
      {9, false, true}, // without a view group its own flags decide
      {5, true, true},  // off only for attachment 60
      {6, true, false}, // frozen
      {7, true, false}, // display off
      {8, true, true},  // a status other than 0 counts as displayed
      {77, true, true}, // not in the table
  };
  auto viewGroup = design.Producer().viewGroup;
  ASSERT_TRUE(viewGroup.IsValid());
  for (const Case &c : cases) {
    design.Producer().viewGroup = c.withViewGroup ? viewGroup : nullptr;
    EXPECT_EQ(DGNUtil::IsLevelVisible(c.level, model), c.visible)
        << "level " << c.level
        << (c.withViewGroup ? "" : " without view group");
  }
  design.Producer().viewGroup = viewGroup;
  EXPECT_TRUE(DGNUtil::IsLevelVisible(9, nullptr));
  EXPECT_FALSE(DGNUtil::IsLevelVisible(5, Attachment(0)));
  EXPECT_TRUE(DGNUtil::IsLevelDisplayed(6, nullptr));
}

TEST_F(Levels, ElementVisibility) {
  // Inside a shared cell the default level follows the cell, whatever its
  // own flags (level 64 is frozen).
  EXPECT_TRUE(Visible(design.Element(13), true, true));
  EXPECT_FALSE(Visible(design.Element(13), true, false));
  EXPECT_FALSE(Visible(design.Element(13), false, true));
  // None of the collected levels is valid: level 0, visible.
  EXPECT_TRUE(Visible(design.Element(14)));
  // Not displayed; and a cell that overrides the level decides alone.
  EXPECT_FALSE(Visible(design.Element(15)));
  EXPECT_FALSE(Visible(design.Element(16)));
  EXPECT_TRUE(Visible(design.Element(16), false, true, true));
  // Seen through attachment 60 the level of element 10 is off.
  EXPECT_TRUE(Visible(design.Element(10)));
  EXPECT_FALSE(Visible(design.Element(10), false, true, false, Attachment(0)));
}

TEST_F(Levels, AnElementWithoutAFileIsNotVisible) {
  standin::ModelRecord record;
  DgnModel orphan(nullptr, record);
  auto data = std::make_shared<standin::ElementData>();
  data->kind = standin::ElementKind::Line;
  ElementHandle element(MSElementDescr::Create(data, &orphan), nullptr);
  EXPECT_FALSE(DGNUtil::IsElementVisible(element, DGNAttributeCollector(), true,
                                         true, true, false, nullptr));
}

TEST_F(Levels, FirstValidLevelSkipsLevelsTheTableDoesNotHold) {
  DGNAttributeCollector collector;
  EXPECT_EQ(DGNUtil::FirstValidLevel(&design.File(), collector), 0u);
  collector.levels = {77, 0, 9, 5};
  EXPECT_EQ(DGNUtil::FirstValidLevel(&design.File(), collector), 9u);
  EXPECT_EQ(DGNUtil::FirstValidLevel(nullptr, collector), 0u);
  collector.levels = {77};
  EXPECT_EQ(DGNUtil::FirstValidLevel(&design.File(), collector), 0u);
}

TEST_F(Levels, LevelMembersKeepEveryIdInOrder) {
  LevelMemberMap members;
  DGNUtil::AddIdToLevelMap(5, "a", members);
  DGNUtil::AddIdToLevelMap(5, "a", members);
  DGNUtil::AddIdToLevelMap(9, "b", members);
  DGNUtil::AddAttachmentIdToLevelMap(Attachment(0), "ref", members);
  DGNUtil::AddAttachmentIdToLevelMap(Attachment(1), "level0", members);
  DGNUtil::AddAttachmentIdToLevelMap(nullptr, "none", members);
  EXPECT_EQ(members, (LevelMemberMap{{5, {"a", "a", "ref"}}, {9, {"b"}}}));
}

} // namespace
