//===- CurveGroupMap.h - Merge groups of curve elements -------------------===//
//
// When the options ask for it, the curve elements of one walk join merge
// groups keyed by symbology and become one object per group when the walk
// ends. The groups live in the walk context (WalkContext::curveGroups); the
// insertions and the objects made of a group are in
// DGNGeometryUtilMergeGroups.h, the flush is DGNObjectBuilder::FlushMergeGroups.
//
// The value holds, per group: the label and id of the object to be made,
// the first element's visibility, the curve vectors (2D and closed 3D
// groups: one per element, in insertion order; open 3D groups: one, into
// which later elements are merged), copies of every member element, and the
// members' display priorities (2D only). The map owns all of them; the flush
// empties it.
//
// Decision: the container is a std::map. Every insertion looks its key up
// first and appends to the group found, so a map that admits equal keys
// would never hold two groups under one key either.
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
    if (std::tie(a.levelId, a.curveKind, a.closed, a.solidFilled,
                 a.canConvert) !=
        std::tie(b.levelId, b.curveKind, b.closed, b.solidFilled, b.canConvert))
      return std::tie(a.levelId, a.curveKind, a.closed, a.solidFilled,
                      a.canConvert) < std::tie(b.levelId, b.curveKind, b.closed,
                                               b.solidFilled, b.canConvert);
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
