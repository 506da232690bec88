//===- DGNRunCaches.h - What one production run works out once ------------===//
//
// The walks ask the same questions of the platform for element after
// element: the level table for the same few levels, the first open view for
// the same levels, the colour map and the style registry for the same few
// colours. A production run answers each question once and keeps the
// answer here, in the current producer context (DGNProducerImpl::caches),
// for the rest of the run:
//
//   levels       (level table, level id) -> the level's handle
//   viewLevels   (view group, level id, model reference) -> whether the
//                first open view turns the level off
//   styles       (file, colour, transparency, level, override mode) -> the
//                render style a colour resolves to
//   styleSets    one shared copy of each distinct style set that objects
//                hold (ShareStyleSet), and of the last few transforms
//   transforms   (ShareTransform): the objects of a model hold one set and
//                one matrix between them instead of one copy each
//   meshGeometries  the geometry of the last few distinct polyfaces meshes
//                were filled from (DGNMeshGeometryCache)
//   lastStyle, lastFirstValidLevel, lastLevelVisibility
//                the entry of `styles` found last, and the last answer of
//                DGNUtil::FirstValidLevel (level table, collected levels)
//                and of DGNUtil::IsLevelVisible (view group, level, model
//                reference): the elements of a model ask the same as the
//                element before them as a rule, and the memo answers that
//                without the lookups behind it
//
// Decisions:
// - The level table, the views and the colour map do not change while a
//   file is produced, and styles are never changed once registered, so an
//   answer stays right for the run.
// - A lookup that faulted (DGNCrashGuard) is not kept: the next asker runs
//   it again, with its console lines, as without the caches.
//   Neither is an answer in which such a lookup took part (the two memos).
// - Every run starts with empty caches (DGNProducerImpl::BeginProcess and
//   EndProcess clear them), so nothing kept refers to objects of an earlier
//   run. Without a producer context nothing is kept.
// - Shared sets and matrices are immutable and owned by the objects that
//   hold them; an object that changes its set or matrix gets another one.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNRUNCACHES_H
#define VESK_DGN_MODEL_DGNRUNCACHES_H

#include "geometry/DGNMeshGeometryCache.h"
#include "model/DGNAttributeCollector.h"
#include "model/InlineValues.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/Levels.h"
#include "DgnPlatform/ViewGroup.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vesk {

class IRenderStyle;

class DGNRunCaches {
public:
  struct LevelKey {
    const Bentley::DgnPlatform::LevelCache *table;
    std::uint32_t level;
    friend bool operator==(const LevelKey &a, const LevelKey &b) {
      return a.table == b.table && a.level == b.level;
    }
  };

  struct ViewLevelKey {
    const Bentley::DgnPlatform::ViewGroup *views;
    std::uint32_t level;
    const Bentley::DgnPlatform::DgnModelRef *modelRef;
    friend bool operator==(const ViewLevelKey &a, const ViewLevelKey &b) {
      return a.views == b.views && a.level == b.level &&
             a.modelRef == b.modelRef;
    }
  };

  struct StyleKey {
    const Bentley::DgnPlatform::DgnFile *file;
    std::uint32_t color;
    double transparency;
    std::uint32_t level;
    bool overrideMode;
    friend bool operator==(const StyleKey &a, const StyleKey &b) {
      return a.file == b.file && a.color == b.color &&
             std::memcmp(&a.transparency, &b.transparency, sizeof(double)) ==
                 0 &&
             a.level == b.level && a.overrideMode == b.overrideMode;
    }
  };

  /// A colour resolved to a registered style, the file style set the
  /// style's id was added to, and the shared set of the style's id alone
  /// (ShareStyleSet), made when an element first needs it.
  struct ResolvedStyle {
    IRenderStyle *style = nullptr;
    UTF8String id;
    const IdSet *fileStyles = nullptr;
    std::shared_ptr<const IdSet> alone;
  };

  /// The entry of `styles` found last, and its key; null before the first.
  struct LastStyleMemo {
    StyleKey key{};
    ResolvedStyle *entry = nullptr;
  };
  /// The last first valid level worked out, and what it was asked of.
  struct FirstValidLevelMemo {
    const Bentley::DgnPlatform::LevelCache *table = nullptr;
    InlineValues<std::uint32_t, DGNAttributeCollector::kInPlace> levels;
    std::uint32_t level = 0;
  };
  /// The last level visibility worked out, and what it was asked of.
  struct LevelVisibilityMemo {
    bool known = false;
    const Bentley::DgnPlatform::ViewGroup *views = nullptr;
    std::uint32_t level = 0;
    const Bentley::DgnPlatform::DgnModelRef *modelRef = nullptr;
    bool visible = true;
  };
  struct KeyHash {
    std::size_t operator()(const LevelKey &key) const;
    std::size_t operator()(const ViewLevelKey &key) const;
    std::size_t operator()(const StyleKey &key) const;
  };

  /// Forgets every answer.
  void Clear();

  std::unordered_map<LevelKey, Bentley::DgnPlatform::LevelHandle, KeyHash>
      levels;
  std::unordered_map<ViewLevelKey, bool, KeyHash> viewLevels;
  std::unordered_map<StyleKey, ResolvedStyle, KeyHash> styles;
  std::map<IdSet, std::shared_ptr<const IdSet>> styleSets;
  std::vector<std::shared_ptr<const Matrix3d>> transforms;
  DGNMeshGeometryCache meshGeometries;
  LastStyleMemo lastStyle;
  FirstValidLevelMemo lastFirstValidLevel;
  LevelVisibilityMemo lastLevelVisibility;
};

/// The caches of the current producer context, or null without one.
DGNRunCaches *CurrentRunCaches();

/// \p styles as a set shared with every object of the run that holds the
/// same ids; a set of its own without a producer context.
std::shared_ptr<const IdSet> ShareStyleSet(const IdSet &styles);
/// \p matrix as one shared with the objects of the run that hold one of the
/// last few distinct matrices shared; a matrix of its own otherwise.
std::shared_ptr<const Matrix3d> ShareTransform(const Matrix3d &matrix);

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNRUNCACHES_H
