/*
 * Describes regions of space as unions of convex sets of half-spaces, builds them from polygons
 * swept along z, and tests points against them. A plane keeps the side its normal points to, where
 * normal . X >= distance; a convex set needs all its planes to agree, and a union needs one of its
 * sets to. A polygon is cleaned first, then becomes one convex set if it is convex and otherwise
 * one set per triangle of an ear clipping. Transforms work on a copy at set level, so a failure
 * leaves the object as it was.
 */
#include "Geom/ClipPlaneSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Geom/RotMatrix.h"

namespace Bentley {
namespace {

constexpr double kRelativeTolerance = 1e-12;
constexpr double kTwoPi = 6.283185307179586476925286766559;

// The allowance grows with the terms that are summed in EvaluatePoint, so it follows their
// rounding error. For a unit normal, distance 300 and the point (300, 400, 0) it is 1e-12 * (700 +
// 300) = 1e-9.
double Tolerance(const ClipPlane& plane, const DPoint3d& point) {
  const DVec3d& n = plane.normal;
  return kRelativeTolerance *
         (n.Magnitude() *
              (std::fabs(point.x) + std::fabs(point.y) + std::fabs(point.z)) +
          std::fabs(plane.distance));
}

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero when the three lie
// on one line.
double Cross(const DPoint2d& o, const DPoint2d& a, const DPoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise corners. The modulo closes the polygon, so the
// first corner need not be repeated at the end.
double SignedArea(const std::vector<DPoint2d>& polygon) {
  double twice = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DPoint2d& a = polygon[i];
    const DPoint2d& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return 0.5 * twice;
}

// The corners without repeats (consecutive equal corners, the closing one)
// and without corners on the line through their neighbours.
std::vector<DPoint2d> CleanPolygon(const DPoint2d* points, size_t count) {
  std::vector<DPoint2d> corners;
  for (size_t i = 0; i < count; ++i)
    if (corners.empty() || !corners.back().IsEqual(points[i]))
      corners.push_back(points[i]);
  while (corners.size() > 1 && corners.front().IsEqual(corners.back()))
    corners.pop_back();
  // Removing a corner gives its neighbours new neighbours, and the index then steps past the
  // corner that moved into the gap, so passes repeat until one removes nothing. The result may
  // have fewer than three corners, which callers must check.
  bool removed = true;
  while (removed && corners.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < corners.size() && corners.size() >= 3; ++i) {
      const DPoint2d& before =
          corners[(i + corners.size() - 1) % corners.size()];
      const DPoint2d& after = corners[(i + 1) % corners.size()];
      if (Cross(before, corners[i], after) == 0.0) {
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
    }
  }
  return corners;
}

// Convex: every turn has the sense of the area, and the turns add up to one
// whole turn (so the polygon does not wind round twice).
bool IsConvex(const std::vector<DPoint2d>& polygon, double area) {
  double turning = 0.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DPoint2d& a = polygon[(i + polygon.size() - 1) % polygon.size()];
    const DPoint2d& b = polygon[i];
    const DPoint2d& c = polygon[(i + 1) % polygon.size()];
    double cross = Cross(a, b, c);
    // A straight corner has a cross product of zero and would fail here for a positive area, so
    // the corners must have been through CleanPolygon.
    if ((cross > 0.0) != (area > 0.0))
      return false;
    double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
    turning += std::atan2(cross, dot);
  }
  // A square turns by four quarter turns, one whole turn in all. A five-pointed star drawn in one
  // stroke also turns one way at each corner, but by 5 * 144 = 720 degrees, and is refused.
  return std::fabs(std::fabs(turning) - kTwoPi) < 1e-6;
}

bool InTriangle(const DPoint2d& p, const DPoint2d& a, const DPoint2d& b,
                const DPoint2d& c) {
  // Counter-clockwise a, b, c; points on an edge count as inside.
  return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 &&
         Cross(c, a, p) >= 0.0;
}

// Ear clipping of a counter-clockwise simple polygon. False when no ear is
// found (the polygon crosses itself).
bool Triangulate(std::vector<DPoint2d> polygon,
                 std::vector<std::array<DPoint2d, 3>>& triangles) {
  // Each round cuts off one corner, so an L-shape of six corners gives three ears here and a last
  // triangle below. At least three corners are required on entry.
  while (polygon.size() > 3) {
    bool found = false;
    for (size_t i = 0; i < polygon.size() && !found; ++i) {
      const DPoint2d& a = polygon[(i + polygon.size() - 1) % polygon.size()];
      const DPoint2d& b = polygon[i];
      const DPoint2d& c = polygon[(i + 1) % polygon.size()];
      // Only a left turn can be an ear in a counter-clockwise polygon.
      if (Cross(a, b, c) <= 0.0)
        continue;
      bool empty = true;
      for (size_t j = 0; j < polygon.size() && empty; ++j) {
        const DPoint2d& q = polygon[j];
        // Compared by position, so another corner at the same place as one of the ear's does not
        // block it.
        if (q.IsEqual(a) || q.IsEqual(b) || q.IsEqual(c))
          continue;
        empty = !InTriangle(q, a, b, c);
      }
      if (!empty)
        continue;
      triangles.push_back({a, b, c});
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
      found = true;
    }
    if (!found)
      return false;
  }
  if (Cross(polygon[0], polygon[1], polygon[2]) > 0.0)
    triangles.push_back({polygon[0], polygon[1], polygon[2]});
  return true;
}

} // namespace

// ---------------------------------------------------------------------------
// ClipPlane

ClipPlane ClipPlane::FromPointAndNormal(const DPoint3d& point,
                                        const DVec3d& normal) {
  // The normal is stored at the length given, so distance is scaled by that length too.
  return ClipPlane{normal, normal.x * point.x + normal.y * point.y +
                               normal.z * point.z};
}

// Positive on the side the normal points to. The value is a true length only for a unit normal.
double ClipPlane::EvaluatePoint(const DPoint3d& point) const {
  return normal.x * point.x + normal.y * point.y + normal.z * point.z -
         distance;
}

bool ClipPlane::IsPointOn(const DPoint3d& point) const {
  return std::fabs(EvaluatePoint(point)) <= Tolerance(*this, point);
}

// Points within the tolerance of the plane go to the side the flag selects. With a tolerance of
// 1e-9, a value of -5e-10 is inside when onIsOutside is false and outside when it is true.
bool ClipPlane::IsPointInside(const DPoint3d& point, bool onIsOutside) const {
  double value = EvaluatePoint(point);
  double tolerance = Tolerance(*this, point);
  return onIsOutside ? value > tolerance : value >= -tolerance;
}

// Dividing by the squared length makes any non-zero normal work: with normal (2, 0, 0), distance 4
// and x = 5 the value is 6, the factor -6 / 4, and x moves by -3 to 2.
DPoint3d ClipPlane::ProjectPoint(const DPoint3d& point) const {
  double squared = normal.MagnitudeSquared();
  if (squared == 0.0)
    return point;
  return DPoint3d::FromSumOf(point, normal, -EvaluatePoint(point) / squared);
}

bool ClipPlane::TransformInPlace(const Transform& transform) {
  RotMatrix inverse;
  if (!inverse.InverseOf(transform.Matrix()))
    return false;
  // Normals map by the transpose of the inverse matrix, which keeps them perpendicular to the
  // plane under scaling or shear. The distance then gains mapped normal . offset: moving the plane
  // z = 2 up by 5 gives 2 + 5 = 7.
  DVec3d mapped = normal;
  inverse.MultiplyTranspose(mapped);
  DPoint3d offset = transform.Origin();
  distance += mapped.x * offset.x + mapped.y * offset.y + mapped.z * offset.z;
  normal = mapped;
  return true;
}

// ---------------------------------------------------------------------------
// ConvexClipPlaneSet

ConvexClipPlaneSet ConvexClipPlaneSet::FromConvexPrism(const DPoint2d* points,
                                                       size_t count,
                                                       const double* zLow,
                                                       const double* zHigh) {
  ConvexClipPlaneSet set;
  std::vector<DPoint2d> polygon = CleanPolygon(points, count);
  if (polygon.size() < 3)
    return set;
  // The sense lets corners run either way round. For the edge (0, 0) to (2, 0) of a
  // counter-clockwise polygon the inward normal is (0, 1, 0); a clockwise one needs the sign
  // flipped.
  double sense = SignedArea(polygon) > 0.0 ? 1.0 : -1.0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const DPoint2d& a = polygon[i];
    const DPoint2d& b = polygon[(i + 1) % polygon.size()];
    DVec3d inward{-(b.y - a.y) * sense, (b.x - a.x) * sense, 0.0};
    inward.Normalize();
    set.push_back(
        ClipPlane::FromPointAndNormal(DPoint3d{a.x, a.y, 0.0}, inward));
  }
  // A null limit leaves the prism unbounded at that end. The upper limit is written as -z >=
  // -zHigh, because a plane keeps the side of its normal.
  if (zLow != nullptr)
    set.push_back(ClipPlane{DVec3d{0.0, 0.0, 1.0}, *zLow});
  if (zHigh != nullptr)
    set.push_back(ClipPlane{DVec3d{0.0, 0.0, -1.0}, -*zHigh});
  return set;
}

// A set without planes holds every point, since all_of is true for an empty range.
bool ConvexClipPlaneSet::IsPointInside(const DPoint3d& point,
                                       bool onIsOutside) const {
  return std::all_of(begin(), end(), [&](const ClipPlane& plane) {
    return plane.IsPointInside(point, onIsOutside);
  });
}

bool ConvexClipPlaneSet::TransformInPlace(const Transform& transform) {
  // Planes are changed in a copy, so a matrix without an inverse cannot leave some planes moved
  // and others not.
  ConvexClipPlaneSet mapped = *this;
  for (ClipPlane& plane : mapped)
    if (!plane.TransformInPlace(transform))
      return false;
  *this = std::move(mapped);
  return true;
}

// ---------------------------------------------------------------------------
// ClipPlaneSet

ClipPlaneSet ClipPlaneSet::FromPrism(const DPoint2d* points, size_t count,
                                     const double* zLow, const double* zHigh) {
  // The set stays empty, and so holds no point, when fewer than three corners remain, the area is
  // zero or the ear clipping fails.
  ClipPlaneSet set;
  std::vector<DPoint2d> polygon = CleanPolygon(points, count);
  if (polygon.size() < 3)
    return set;
  double area = SignedArea(polygon);
  if (area == 0.0)
    return set;
  if (IsConvex(polygon, area)) {
    set.push_back(ConvexClipPlaneSet::FromConvexPrism(
        polygon.data(), polygon.size(), zLow, zHigh));
    return set;
  }
  // Triangulate takes left turns as ears, so clockwise corners are reversed first.
  if (area < 0.0)
    std::reverse(polygon.begin(), polygon.end());
  std::vector<std::array<DPoint2d, 3>> triangles;
  // Ears found before a failure are dropped with the local list.
  if (!Triangulate(polygon, triangles))
    return set;
  for (const std::array<DPoint2d, 3>& triangle : triangles)
    set.push_back(
        ConvexClipPlaneSet::FromConvexPrism(triangle.data(), 3, zLow, zHigh));
  return set;
}

bool ClipPlaneSet::IsPointInside(const DPoint3d& point,
                                 bool onIsOutside) const {
  return std::any_of(begin(), end(), [&](const ConvexClipPlaneSet& set) {
    return set.IsPointInside(point, onIsOutside);
  });
}

// Judges the given points alone, not what lies between them. With a count of zero the first test
// holds, and the answer is StronglyInside.
ClipPlaneContainment
ClipPlaneSet::ClassifyPointContainment(const DPoint3d* points, size_t count,
                                       bool onIsOutside) const {
  size_t inside = 0;
  for (size_t i = 0; i < count; ++i)
    if (IsPointInside(points[i], onIsOutside))
      ++inside;
  if (inside == count)
    return ClipPlaneContainment::StronglyInside;
  return inside == 0 ? ClipPlaneContainment::StronglyOutside
                     : ClipPlaneContainment::Ambiguous;
}

bool ClipPlaneSet::TransformInPlace(const Transform& transform) {
  ClipPlaneSet mapped = *this;
  for (ConvexClipPlaneSet& set : mapped)
    if (!set.TransformInPlace(transform))
      return false;
  *this = std::move(mapped);
  return true;
}

} // namespace Bentley
