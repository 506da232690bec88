//===- DGNUtilLevels.cpp - Visibility, levels and display priority --------===//

#include "model/DGNUtilLevels.h"

#include "model/DGNCrashGuard.h"
#include "model/DGNElementHeader.h"
#include "model/DGNRunCaches.h"
#include "producer/DGNProducerImpl.h"

#include "DgnPlatform/Levels.h"
#include "DgnPlatform/ViewGroup.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The first collected level that \p cache holds as valid, 0 when none is;
/// \p answered turns false when a lookup faulted (that level counts as not
/// valid).
std::uint32_t searchFirstValidLevel(const LevelCache &cache,
                                    const DGNAttributeCollector &collector,
                                    bool &answered) {
  // A fault clears this flag but does not end the search, so a later level can be returned while
  // the flag is false. The caller then knows that an earlier candidate may have been missed.
  answered = true;
  for (std::uint32_t level : collector.levels) {
    LevelHandle handle;
    if (!DGNUtil::LookUpLevel(cache, level, handle)) {
      answered = false;
      continue;
    }
    if (handle.IsValid())
      return level;
  }
  // Zero also stands for "no level" in IsLevelVisible, which treats it as visible.
  return 0;
}

/// The same, answered from the run's memo when the element before asked
/// the same of the same table.
std::uint32_t firstValidLevel(const LevelCache &cache,
                              const DGNAttributeCollector &collector) {
  bool answered = false;
  DGNRunCaches *caches = CurrentRunCaches();
  if (!caches)
    return searchFirstValidLevel(cache, collector, answered);
  // Holds a single entry, which pays off when neighbouring elements carry the same levels. Both
  // the table's address and the whole list must match, since the order of the list decides which
  // level is first.
  DGNRunCaches::FirstValidLevelMemo &memo = caches->lastFirstValidLevel;
  if (memo.table == &cache && memo.levels == collector.levels)
    return memo.level;
  const std::uint32_t level = searchFirstValidLevel(cache, collector, answered);
  // An answer reached through a fault is not kept, so the next element asks again.
  if (answered) {
    memo.table = &cache;
    memo.levels = collector.levels;
    memo.level = level;
  }
  return level;
}

// The level's share of the display priority. A missing model, a faulted lookup or an invalid level
// gives 0, which leaves the element's own priority unchanged in the sum.
std::int32_t levelPriority(const ElementHandle &element, std::uint32_t level) {
  DgnModel *model = element.GetDgnModelP();
  if (!model)
    return 0;
  LevelHandle handle;
  if (!DGNUtil::LookUpLevel(model->GetFileLevelCache(), level, handle) ||
      !handle.IsValid())
    return 0;
  return handle.GetDisplayPriority();
}

/// Asks the first open view of \p group whether it turns \p level off for
/// \p modelRef.
bool viewHidesLevel(ViewGroup &group, std::uint32_t level,
                    DgnModelRef *modelRef) {
  int viewNumber = 0;
  // Without an open view the settings of view 0 are used.
  if (group.FindFirstOpenView(viewNumber) != Bentley::SUCCESS)
    viewNumber = 0;
  ViewInfo &view = group.GetViewInfo(viewNumber);
  // Requested before the display query, which should not run on a root model whose level masks are
  // not yet covered.
  group.EnsureLevelMaskCoverage(view.GetRootModelP(false), true);
  bool displayed = true;
  // The level counts as hidden only when the query succeeds and says so; a failed query hides
  // nothing.
  return view.GetEffectiveLevelDisplay(level, modelRef, displayed) ==
             Bentley::SUCCESS &&
         !displayed;
}

/// The first open view of the producer's view group turns \p level off for
/// \p modelRef; asked once per run.
bool firstOpenViewHidesLevel(std::uint32_t level, DgnModelRef *modelRef) {
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || producer->viewGroup.IsNull())
    return false;
  ViewGroup &group = *producer->viewGroup;
  // The same level can be on for one attachment and off for another, so the model reference is
  // part of the key. The key holds bare addresses and is good only while those objects live.
  const DGNRunCaches::ViewLevelKey key{&group, level, modelRef};
  auto known = producer->caches.viewLevels.find(key);
  if (known != producer->caches.viewLevels.end())
    return known->second;
  const bool hidden = viewHidesLevel(group, level, modelRef);
  producer->caches.viewLevels.emplace(key, hidden);
  return hidden;
}

} // namespace

// Fetches a level inside the crash guard and remembers the handle for the run. True means only
// that the lookup finished, not that the level is valid, so callers must still test the handle.
// After false, out must not be used.
bool DGNUtil::LookUpLevel(const LevelCache &table, std::uint32_t level,
                          LevelHandle &out) {
  DGNRunCaches *caches = CurrentRunCaches();
  if (!caches)
    return DGNCrashGuard::Run([&] { out = table.GetLevel(level, false); });
  const DGNRunCaches::LevelKey key{&table, level};
  auto known = caches->levels.find(key);
  if (known != caches->levels.end()) {
    out = known->second;
    return true;
  }
  // A faulted lookup is not cached, so a later call tries again.
  if (!DGNCrashGuard::Run([&] { out = table.GetLevel(level, false); }))
    return false;
  caches->levels.emplace(key, out);
  return true;
}

bool DGNUtil::IsGraphicAndDisplayed(const ElementHandle &element) {
  std::uint8_t displayFlags = 0;
  // The tests run in this order so that display flags are read only from graphic elements. A
  // failed read counts as not displayed.
  return DGNElementHeader::IsGraphic(element) &&
         DGNElementHeader::ReadDisplayFlags(element, displayFlags) &&
         (displayFlags & DGNElementHeader::kNotDisplayedFlag) == 0;
}

void DGNUtil::MarkElementNotDisplayed(ElementHandle &element) {
  if (DGNElementHeader::IsGraphic(element))
    DGNElementHeader::SetNotDisplayed(element);
}

// Packs the summed element and level priority into the upper 32 bits and adds the order below it.
// Priorities 5 and 2 with order 3 give 7 * 4294967296 + 3 = 30064771075. On false, out is left
// unchanged.
bool DGNUtil::GetDisplayPriority(const ElementHandle &element,
                                 std::int64_t &out, std::int32_t order) {
  if (!element.IsValid() || !DGNElementHeader::IsGraphic(element))
    return false;
  std::int32_t elementPriority = 0;
  std::uint32_t level = 0;
  if (!DGNElementHeader::ReadDisplayPriority(element, elementPriority) ||
      !DGNElementHeader::ReadLevel(element, level))
    return false;
  // The marker for "no priority" must not enter the sum as a number.
  if (elementPriority == DGNElementHeader::kNoPriority)
    elementPriority = 0;

  // Added as unsigned so that an overflow wraps instead of being undefined: 2147483647 + 1 becomes
  // -2147483648 after the cast back.
  const std::uint32_t sum =
      static_cast<std::uint32_t>(elementPriority) +
      static_cast<std::uint32_t>(levelPriority(element, level));
  const std::int64_t high = static_cast<std::int32_t>(sum);
  const std::uint64_t shifted = static_cast<std::uint64_t>(high) << 32;
  // A negative order borrows from the upper half: priority 7 with order -1 gives 30064771071, just
  // below order 0. It still lies above every value of priority 6, so the priority decides first.
  out = static_cast<std::int64_t>(
      shifted + static_cast<std::uint64_t>(static_cast<std::int64_t>(order)));
  return true;
}

std::uint32_t DGNUtil::FirstValidLevel(DgnFile *file,
                                       const DGNAttributeCollector &collector) {
  if (!file || collector.levels.empty())
    return 0;
  return firstValidLevel(file->GetLevelCacheR(), collector);
}

bool DGNUtil::IsElementVisible(const ElementHandle &element,
                               const DGNAttributeCollector &collector,
                               bool displayed, bool levelOverriddenByCell,
                               bool defaultLevelVisible, bool inSharedCell,
                               DgnModelRef *attachment) {
  DgnModel *model = element.GetDgnModelP();
  if (!model || !model->GetDgnFileP())
    return false;
  if (!displayed)
    return false;
  // The cell's override replaces the level test only; an element flagged as not displayed has
  // already been refused above.
  if (levelOverriddenByCell)
    return true;
  // The level is looked up in the element's own file, but its visibility is judged through the
  // attachment when there is one.
  DgnModelRef *modelRef = attachment ? attachment : element.GetModelRef();
  const std::uint32_t level =
      firstValidLevel(model->GetDgnFileP()->GetLevelCacheR(), collector);
  // Inside a shared cell, an element on the default level takes the visibility the caller
  // supplies, not that of the level itself.
  if (inSharedCell && level == DefaultLevelId)
    return defaultLevelVisible;
  return IsLevelVisible(level, modelRef);
}

namespace {

/// IsLevelDisplayed; \p answered turns false when the lookup faulted.
bool levelDisplayed(std::uint32_t level, DgnFile *file, bool &answered) {
  answered = true;
  if (level == 0 || !file)
    return true;
  LevelHandle handle;
  if (!DGNUtil::LookUpLevel(file->GetLevelCacheR(), level, handle)) {
    // A fault is answered with visible, and the cleared flag keeps callers from remembering that
    // answer.
    answered = false;
    return true;
  }
  if (!handle.IsValid() || handle.GetStatus() != 0)
    return true;
  // Frozen wins over the display setting, so a frozen level is off even when its display is on.
  if (handle.GetFrozen())
    return false;
  return handle.GetDisplay();
}

/// IsLevelVisible past its first test.
bool levelVisible(std::uint32_t level, DgnModelRef *modelRef, bool &answered) {
  answered = true;
  // The view can only hide a level. When it does not, the file's own level settings decide. The
  // reference must not be null here, which IsLevelVisible checks first.
  if (firstOpenViewHidesLevel(level, modelRef))
    return false;
  return levelDisplayed(level, modelRef->GetDgnFileP(), answered);
}

} // namespace

bool DGNUtil::IsLevelVisible(std::uint32_t level, DgnModelRef *modelRef) {
  if (level == 0 || !modelRef)
    return true;
  bool answered = false;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer)
    return levelVisible(level, modelRef, answered);
  // One remembered answer, useful while consecutive elements share a level. The view group is part
  // of the match, so switching to another group does not bring back the old answer, and the known
  // flag tells an unused entry from a real one.
  DGNRunCaches::LevelVisibilityMemo &memo =
      producer->caches.lastLevelVisibility;
  const ViewGroup *views = producer->viewGroup.get();
  if (memo.known && memo.views == views && memo.level == level &&
      memo.modelRef == modelRef)
    return memo.visible;
  const bool visible = levelVisible(level, modelRef, answered);
  if (answered)
    memo = DGNRunCaches::LevelVisibilityMemo{true, views, level, modelRef,
                                             visible};
  return visible;
}

// Looks at the file's level settings alone and leaves the open view out; a faulted lookup is
// reported as displayed.
bool DGNUtil::IsLevelDisplayed(std::uint32_t level, DgnFile *file) {
  bool answered = false;
  return levelDisplayed(level, file, answered);
}

void DGNUtil::AddIdToLevelMap(std::uint32_t level, const UTF8String &id,
                              LevelMemberMap &levelMembers) {
  // Creates the list on a level's first use. Ids keep the order in which they were noted, and
  // repeated ids are kept.
  levelMembers[level].push_back(id);
}

void DGNUtil::AddAttachmentIdToLevelMap(DgnAttachment *attachment,
                                        const UTF8String &id,
                                        LevelMemberMap &levelMembers) {
  // Level 0 means the attachment has no level, so no entry is made under key 0.
  if (!attachment || attachment->GetDgnAttachmentLevel() == 0)
    return;
  AddIdToLevelMap(attachment->GetDgnAttachmentLevel(), id, levelMembers);
}

} // namespace Vesk
