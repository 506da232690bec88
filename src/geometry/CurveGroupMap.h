//===- CurveGroupMap.h - Merge groups of curve elements (first form) ------===//
//
// When the options ask for it, the curve elements of one walk join merge
// groups keyed by symbology and become one object per group when the walk
// ends. The groups live in the walk context (WalkContext::curveGroups).
//
// This is the first form of the map: the key with its full order and the
// value's fields. Nothing inserts into the map until curve merging is built,
// so every walk's flush finds it empty.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_CURVEGROUPMAP_H
#define VESK_DGN_GEOMETRY_CURVEGROUPMAP_H

#include "vesk/api/IdSet.h"
#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementHandle.h"
#include "Geom/CurveVector.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace Vesk {

class IRenderStyle;

struct CurveGroupKey {
  std::uint32_t levelId = 0;
  std::int32_t curveKind = 0;
  bool closed = false;
  bool solidFilled = false;
  bool canConvert = false;
  /// The style of the group's first element; no part of the order.
  const IRenderStyle *renderStyle = nullptr;
  /// The first element asked for a later style pass; no part of the order.
  bool stylePending = false;
  /// The geometry id of the first element; no part of the order.
  UTF8String firstGeometryId;
  IdSet styleIds;

  /// By level, kind, closed, solid fill, convertibility, then style ids.
  friend bool operator<(const CurveGroupKey &a, const CurveGroupKey &b) {
    if (std::tie(a.levelId, a.curveKind, a.closed, a.solidFilled, a.canConvert) !=
        std::tie(b.levelId, b.curveKind, b.closed, b.solidFilled, b.canConvert))
      return std::tie(a.levelId, a.curveKind, a.closed, a.solidFilled, a.canConvert) <
             std::tie(b.levelId, b.curveKind, b.closed, b.solidFilled, b.canConvert);
    return a.styleIds < b.styleIds;
  }
};

struct CurveGroup {
  UTF16String label;
  UTF8String geometryId;
  bool visible = true;
  std::vector<Bentley::CurveVectorPtr> curveVectors;
  std::vector<Bentley::DgnPlatform::ElementHandle> elements;
  std::vector<std::int64_t> displayPriorities;
};

using CurveGroupMap = std::map<CurveGroupKey, CurveGroup>;

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_CURVEGROUPMAP_H
