// The per-element record, the walk context and the merge-group key.

#include "model/DGNRenderStyles.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/DesignFileData.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vesk;
using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::MSElementDescr;

namespace {

// Builds a handle to an in-memory graphic line with the given id. The parameter is the reverse of
// the flag it sets: displayed = false stores "not displayed" as true.
ElementHandle AnElement(Bentley::DgnPlatform::ElementId id,
                        bool displayed = true) {
  auto data = std::make_shared<standin::ElementData>();
  data->kind = standin::ElementKind::Line;
  data->Element()->SetElementId(id);
  data->Element()->SetGraphic(true);
  data->Element()->SetNotDisplayed(!displayed);
  return ElementHandle(MSElementDescr::Create(data, nullptr), nullptr);
}

TEST(GeometryInfoRecord, ANewRecordHasTheDefaults) {
  const GeometryInfo info;
  EXPECT_FALSE(info.elementIdStrategy);
  EXPECT_FALSE(info.inSharedCell);
  EXPECT_FALSE(info.canConvertToCurveVector);
  EXPECT_FALSE(info.levelOverriddenByCell);
  EXPECT_TRUE(info.defaultLevelVisible);
  EXPECT_EQ(info.attachment, nullptr);
  EXPECT_TRUE(info.componentId.IsEmpty());
  EXPECT_TRUE(info.geometryId.IsEmpty());
  EXPECT_FALSE(info.element.IsValid());
  EXPECT_EQ(info.unitInfo.scale, 1.0);
  EXPECT_EQ(info.unitInfo.origin, Position());
  EXPECT_EQ(info.displayLengthUnit, UnitTypeEnum::Unset);
  EXPECT_TRUE(info.elementVisible);
  EXPECT_EQ(info.subElementId, 0u);
  EXPECT_EQ(info.subIndex, 0u);
  // The constructor argument sets elementIdStrategy, which is false when no argument is given.
  EXPECT_TRUE(GeometryInfo(true).elementIdStrategy);
}

TEST(GeometryInfoRecord, ACopyKeepsEverythingButMakesTheElementVisible) {
  // The info record below takes the address of this model, so the model and its backing record are
  // declared first and are destroyed after both the source and the copy.
  standin::ModelRecord record;
  Bentley::DgnPlatform::DgnModel model(nullptr, record);
  GeometryInfo info(true);
  // Each field gets a value that differs from its default. If the copy constructor skipped one,
  // the copy would show the default and the matching check below would fail.
  info.inSharedCell = true;
  info.canConvertToCurveVector = true;
  info.levelOverriddenByCell = true;
  info.defaultLevelVisible = false;
  info.attachment = &model;
  info.componentId = "K";
  info.geometryId = "G";
  info.element = AnElement(7);
  info.unitInfo.scale = 1000.0;
  info.unitInfo.origin = Position(1, 2, 3);
  info.displayLengthUnit = UnitTypeEnum::Foot;
  info.elementVisible = false;
  info.subElementId = 9;
  info.subIndex = 2;

  const GeometryInfo copy(info);
  // The one field that does not follow its source: info holds false here, yet the copy reads true.
  EXPECT_TRUE(copy.elementVisible);
  EXPECT_TRUE(copy.elementIdStrategy);
  EXPECT_TRUE(copy.inSharedCell);
  EXPECT_TRUE(copy.canConvertToCurveVector);
  EXPECT_TRUE(copy.levelOverriddenByCell);
  EXPECT_FALSE(copy.defaultLevelVisible);
  EXPECT_EQ(copy.attachment, &model);
  EXPECT_EQ(copy.componentId, "K");
  EXPECT_EQ(copy.geometryId, "G");
  EXPECT_EQ(copy.element.GetElementId(), 7u);
  EXPECT_EQ(copy.element.GetElementDescrCP(), info.element.GetElementDescrCP())
      << "a copy of the handle, not a new element";
  EXPECT_EQ(copy.unitInfo.scale, 1000.0);
  EXPECT_EQ(copy.unitInfo.origin, Position(1, 2, 3));
  EXPECT_EQ(copy.displayLengthUnit, UnitTypeEnum::Foot);
  EXPECT_EQ(copy.subElementId, 9u);
  EXPECT_EQ(copy.subIndex, 2u);
}

// Nothing of one element decides the next one's conversion: its visibility
// comes from its own displayed state (a not-displayed element is not
// visible, merged or not), and the walk-order id of the previous element is
// gone.
TEST(GeometryInfoRecord, EachElementStartsWithItsOwnPerElementFields) {
  GeometryInfo info;
  info.componentId = "K";
  info.BeginElement(AnElement(7, false));
  EXPECT_FALSE(info.elementVisible);
  // Set by hand so that the next BeginElement has leftovers to reset. Without these two lines the
  // checks on element 8 would pass even if nothing were cleared.
  info.canConvertToCurveVector = true;
  info.geometryId = "G";

  info.BeginElement(AnElement(8));
  EXPECT_EQ(info.element.GetElementId(), 8u);
  EXPECT_TRUE(info.elementVisible);
  EXPECT_FALSE(info.canConvertToCurveVector);
  EXPECT_TRUE(info.geometryId.IsEmpty());
  EXPECT_EQ(info.componentId, "K") << "the owner's fields stay";

  // Built directly because AnElement marks its element as a graphic line. Element 8 left
  // elementVisible true, so the false below must come from this call and not from a leftover.
  auto nonGraphic = std::make_shared<standin::ElementData>();
  nonGraphic->kind = standin::ElementKind::NonGraphic;
  info.BeginElement(
      ElementHandle(MSElementDescr::Create(nonGraphic, nullptr), nullptr));
  EXPECT_FALSE(info.elementVisible);
}

TEST(WalkContextState, TheContextOwnsItsGroupsAndBorrowsTheMaps) {
  LevelMemberMap levels;
  ContainmentMap containment;
  PendingStyleMap styles;
  {
    // The inner scope destroys the context before the maps are read. The second map is reached
    // through pendingSymbology and the third through pendingStyleSets, so the constructor's
    // argument order matters.
    auto context =
        std::make_unique<WalkContext>(&levels, &containment, &styles);
    EXPECT_TRUE(context->curveGroups.empty());
    (*context->levelMembers)[5].push_back("a");
    (*context->pendingSymbology)["a"].push_back("owner");
    (*context->pendingStyleSets)["a"] = IdSet{"dgn_style_1"};
    // The groups live in the context itself and go with it, unlike the entries written through the
    // three pointers above.
    context->curveGroups[CurveGroupKey{}].geometryId = "g";
  }
  // Reading after the context is gone shows that the writes landed in the caller's maps and that
  // destroying the context did not clear them.
  EXPECT_EQ(levels.at(5), std::vector<UTF8String>{"a"});
  EXPECT_EQ(containment.at("a"), std::vector<UTF8String>{"owner"});
  EXPECT_EQ(styles.at("a"), IdSet{"dgn_style_1"});
}

TEST(WalkContextState,
     ContainmentListsKeepRepeatsAndAMapNotRecordingTakesNothing) {
  ContainmentMap recorded;
  AppendToList("a", "owner", recorded);
  AppendToList("a", "owner", recorded);
  AppendToList("b", "other", recorded);
  // The same owner appended twice stays twice, in order. The size below counts keys, not appends:
  // three calls leave the two keys "a" and "b".
  EXPECT_EQ(recorded.at("a"), (std::vector<UTF8String>{"owner", "owner"}));
  EXPECT_EQ(recorded.size(), 2u);

  ContainmentMap ignored;
  // With recording off, AppendToList does not even create an empty list for the key.
  ignored.recording = false;
  AppendToList("a", "owner", ignored);
  EXPECT_TRUE(ignored.empty());
}

TEST(CurveGroupKeyOrder, KeysOrderByLevelKindFlagsThenStyles) {
  const auto key = [](std::uint32_t level, std::int32_t kind, bool closed,
                      bool filled, bool convert, IdSet styleIds) {
    CurveGroupKey k;
    k.levelId = level;
    k.curveKind = kind;
    k.closed = closed;
    k.solidFilled = filled;
    k.canConvert = convert;
    k.styleIds = styleIds;
    return k;
  };
  // Neighbouring rows differ first in the field that must decide, and wherever a later field also
  // differs it points the other way. Rows 0 and 1 compare level 1 with 2 while their kinds are 9
  // and -1, so an order that looked at kind first would fail. Likewise row 4 comes before row 5 on
  // canConvert, false before true, although its style "z" sorts after "a".
  const CurveGroupKey ordered[] = {
      key(1, 9, true, true, true, IdSet{"z"}),
      key(2, -1, true, true, true, IdSet{"z"}),
      key(2, 1, false, true, true, IdSet{"z"}),
      key(2, 1, true, false, true, IdSet{"z"}),
      key(2, 1, true, true, false, IdSet{"z"}),
      key(2, 1, true, true, true, IdSet{"a"}),
      key(2, 1, true, true, true, IdSet{"b"}),
  };
  // Both directions are checked because a strict order must not hold both ways. The bound i + 1
  // stops at the last pair.
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
    EXPECT_TRUE(ordered[i] < ordered[i + 1]) << i;
    EXPECT_FALSE(ordered[i + 1] < ordered[i]) << i;
  }
  // firstGeometryId and stylePending take no part in the order. Keys that differ only there are
  // equivalent, so an ordered map using this operator would keep them as one entry.
  CurveGroupKey sameButFirst = ordered[6];
  sameButFirst.firstGeometryId = "other";
  sameButFirst.stylePending = true;
  EXPECT_FALSE(sameButFirst < ordered[6]);
  EXPECT_FALSE(ordered[6] < sameButFirst);
}

} // namespace
