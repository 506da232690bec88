// The exact clipping of curves by any region bounded by clip planes, shared
// by ClipPlaneSet::ClipCurveVector and ClipVector::ClipCurveVector (the
// rules are in Geom/ClipPlaneSet.h).
#pragma once

#include <functional>
#include <vector>

#include "Geom/ClipPlaneSet.h"

namespace Bentley {
namespace clipping {

/// What a clip keeps: the planes at which curves are cut (every plane where
/// what is kept may change), and whether a point is kept.
struct Region {
  std::vector<const ClipPlane*> planes;
  std::function<bool(const DPoint3d&)> keeps;
};

/// Whether the curve vector holds only primitives that can be clipped.
bool CanClip(const CurveVector& curves);

/// Appends the kept pieces of curves that CanClip accepts; true when every
/// part of them is kept (the pieces are then the curves themselves).
bool Clip(const CurveVector& curves, const Region& region,
          bvector<CurveVectorPtr>& pieces);

} // namespace clipping
} // namespace Bentley
