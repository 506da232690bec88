/*
 * Builds clip volumes from flat shapes and tests points, ranges and curves against them. A shape
 * becomes a primitive holding two forms of the same prism: planes, which answer point tests, and
 * corner points, which answer range queries. A clip vector is a list of such primitives and keeps
 * what lies inside all of them, so its point test needs every primitive to agree and its range is
 * an intersection. Null primitives in the list are skipped and do not restrict anything. Curve
 * clipping collects the planes of the whole list but leaves the decision on what to keep to the
 * point test.
 */
#include "DgnPlatform/ClipVector.h"

#include <algorithm>
#include <cmath>

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/Handler.h"
#include "geom/CurveClipping.h"

namespace Bentley {
namespace DgnPlatform {
namespace {

bool IsFinite(const DPoint2d* points, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
      return false;
  return true;
}

// The corners of a closed loop of lines and line strings, or nothing.
bool LoopCorners(const CurveVector& curves, bvector<DPoint2d>& corners) {
  // An open path has no interior to clip against, so it is refused before its corners are read.
  if (!curves.IsClosedPath())
    return false;
  for (const ICurvePrimitivePtr& primitive : curves) {
    if (const DSegment3d* segment = primitive->GetLineCP()) {
      // Both ends of a segment are added, so joints appear twice: a square drawn as four lines
      // yields eight corners. Z is dropped, as the shape is taken in the XY plane.
      corners.push_back(DPoint2d{segment->point[0].x, segment->point[0].y});
      corners.push_back(DPoint2d{segment->point[1].x, segment->point[1].y});
    } else if (const bvector<DPoint3d>* points = primitive->GetLineStringCP()) {
      for (const DPoint3d& point : *points)
        corners.push_back(DPoint2d{point.x, point.y});
    } else {
      // Other curve kinds, such as arcs, make the whole loop unusable; corners may already hold
      // points by then, so the caller must ignore it on false.
      return false;
    }
  }
  return corners.size() >= 3;
}

} // namespace

// ---------------------------------------------------------------------------
// ClipPrimitive

ClipPrimitivePtr ClipPrimitive::CreateFromShape(
    const DPoint2d* points, size_t count, bool outside, const double* zLow,
    const double* zHigh, const Transform* transform, bool invisible) {
  // The null test comes first so that IsFinite does not read through a null pointer. A null
  // pointer with a count of zero passes and gives a primitive without corners.
  if ((count > 0 && points == nullptr) || !IsFinite(points, count) ||
      (zLow && !std::isfinite(*zLow)) || (zHigh && !std::isfinite(*zHigh)) ||
      (transform && !transform->IsFinite()))
    return nullptr;
  ClipPrimitivePtr primitive = new ClipPrimitive();
  primitive->m_planes = ClipPlaneSet::FromPrism(points, count, zLow, zHigh);
  primitive->m_outside = outside;
  primitive->m_invisible = invisible;
  // A null depth pointer means the prism has no limit on that side; the flags keep this, since the
  // corners alone cannot show it.
  primitive->m_boundedBelow = zLow != nullptr;
  primitive->m_boundedAbove = zHigh != nullptr;
  // Adds the outline once per depth, with 0 for a missing one: a triangle between 2 and 5 gives
  // three corners at z 2, then three at z 5.
  for (double depth : {zLow ? *zLow : 0.0, zHigh ? *zHigh : 0.0})
    for (size_t i = 0; i < count; ++i)
      primitive->m_corners.push_back(DPoint3d{points[i].x, points[i].y, depth});
  if (transform != nullptr) {
    // Planes and corners must go through the same transform, or point tests and ranges would
    // describe different volumes. If the planes cannot be transformed, no primitive is returned.
    if (!primitive->m_planes.TransformInPlace(*transform))
      return nullptr;
    transform->Multiply(primitive->m_corners.data(),
                        primitive->m_corners.size());
    // Follows the prism's own depth direction through the transform to learn whether it still runs
    // along Z, which GetRange needs to know.
    DVec3d depthAxis{0.0, 0.0, 1.0};
    transform->MultiplyMatrixOnly(depthAxis);
    primitive->m_depthAlongZ = depthAxis.x == 0.0 && depthAxis.y == 0.0;
  }
  return primitive;
}

bool ClipPrimitive::GetRange(DRange3d& range, const Transform* transform,
                             bool returnMaskRange) const {
  range = DRange3d::NullRange();
  // An outside primitive keeps everything but its shape, so it has no finite range unless the
  // caller asks for the range of the shape itself.
  if ((m_outside && !returnMaskRange) || m_corners.empty())
    return false;
  // A prism that is tilted and open at an end runs on in X or Y too, so its corners do not enclose
  // it.
  if (!m_depthAlongZ && !(m_boundedBelow && m_boundedAbove))
    return false;
  for (DPoint3d corner : m_corners) {
    if (transform != nullptr)
      transform->Multiply(corner);
    range.Extend(corner);
  }
  return !range.IsNull();
}

bool ClipPrimitive::PointInside(const DPoint3d& point, bool onIsOutside) const {
  // The flag is inverted together with the result, so that a point on the boundary keeps the
  // caller's meaning: with onIsOutside true the planes count it as inside, and the negation makes
  // it outside.
  if (m_outside)
    return !m_planes.IsPointInside(point, !onIsOutside);
  return m_planes.IsPointInside(point, onIsOutside);
}

// ---------------------------------------------------------------------------
// ClipVector

ClipVectorPtr ClipVector::Create() { return new ClipVector(); }

ClipVectorPtr ClipVector::CreateFromElement(const ElementHandle& element,
                                            DgnModelRef*, Viewport*,
                                            ClipVolumePass,
                                            const DynamicViewSettings*, bool) {
  CurveVectorPtr curves = ICurvePathQuery::ElementToCurveVector(element);
  bvector<DPoint2d> corners;
  if (curves.IsNull() || !LoopCorners(*curves, corners))
    return nullptr;
  ClipVectorPtr clip = Create();
  if (AppendShape(clip, corners.data(), corners.size(), false, nullptr, nullptr,
                  nullptr, false) != SUCCESS)
    return nullptr;
  return clip;
}

// Adds one primitive to the clip, creating the clip if the pointer is null. The primitive is built
// first, so on ERROR the clip is left as it was, null included.
BentleyStatus ClipVector::AppendShape(ClipVectorPtr& clip,
                                      const DPoint2d* points, size_t count,
                                      bool outside, const double* zLow,
                                      const double* zHigh,
                                      const Transform* transform,
                                      bool invisible) {
  ClipPrimitivePtr primitive = ClipPrimitive::CreateFromShape(
      points, count, outside, zLow, zHigh, transform, invisible);
  if (primitive.IsNull())
    return ERROR;
  if (clip.IsNull())
    clip = Create();
  clip->push_back(primitive);
  return SUCCESS;
}

bool ClipVector::GetRange(DRange3d& range, const Transform* transform) const {
  range = DRange3d::NullRange();
  bool any = false;
  for (const ClipPrimitivePtr& primitive : *this) {
    DRange3d own;
    // Primitives without a finite range are passed over; they cannot narrow the result.
    if (primitive.IsNull() || !primitive->GetRange(own, transform, false))
      continue;
    if (!any) {
      range = own;
      any = true;
      continue;
    }
    // Intersection takes the larger low and the smaller high: X ranges 0 to 10 and 4 to 15 give 4
    // to 10.
    range.low = DPoint3d{std::max(range.low.x, own.low.x),
                         std::max(range.low.y, own.low.y),
                         std::max(range.low.z, own.low.z)};
    range.high = DPoint3d{std::min(range.high.x, own.high.x),
                          std::min(range.high.y, own.high.y),
                          std::min(range.high.z, own.high.z)};
  }
  // Ranges that do not overlap leave a low above a high; this resets them to the standard null
  // range before returning false.
  if (range.IsNull())
    range = DRange3d::NullRange();
  return !range.IsNull();
}

// An empty vector contains every point, since all_of is true for an empty list.
bool ClipVector::PointInside(const DPoint3d& point, bool onIsOutside) const {
  return std::all_of(begin(), end(), [&](const ClipPrimitivePtr& primitive) {
    return primitive.IsNull() || primitive->PointInside(point, onIsOutside);
  });
}

ClipPlaneContainment
ClipVector::ClassifyPointContainment(const DPoint3d* points, size_t count,
                                     bool onIsOutside) const {
  size_t inside = 0;
  for (size_t i = 0; i < count; ++i)
    if (PointInside(points[i], onIsOutside))
      ++inside;
  // Tested before the zero case, so an empty point list counts as strongly inside. Three points
  // inside out of four give Ambiguous.
  if (inside == count)
    return ClipPlaneContainment::StronglyInside;
  return inside == 0 ? ClipPlaneContainment::StronglyOutside
                     : ClipPlaneContainment::Ambiguous;
}

bool ClipVector::ClipCurveVector(const CurveVector& curves,
                                 bvector<CurveVectorPtr>& pieces,
                                 bool* whollyInside) const {
  if (!clipping::CanClip(curves))
    return false;
  clipping::Region region;
  for (const ClipPrimitivePtr& primitive : *this)
    if (primitive.IsValid())
      for (const ConvexClipPlaneSet& set : *primitive->GetClipPlanes())
        for (const ClipPlane& plane : set)
          region.planes.push_back(&plane);
  // The planes were gathered without their primitive's outside flag. PointInside honours that
  // flag, so it judges which points are kept; boundary points count as inside.
  region.keeps = [this](const DPoint3d& point) {
    return PointInside(point, false);
  };
  bool whole = clipping::Clip(curves, region, pieces);
  if (whollyInside != nullptr)
    *whollyInside = whole;
  // True means the curves could be clipped, not that pieces were left; whether they lay wholly
  // inside is told through whollyInside.
  return true;
}

} // namespace DgnPlatform
} // namespace Bentley
