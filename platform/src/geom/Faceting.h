// The faceting of each kind of piece, written through a MeshWriter; the
// rules are those of Geom/PolyfaceConstruction.h.
#pragma once

#include <array>
#include <vector>

#include "Geom/CurveVector.h"
#include "Geom/MSBsplineSurface.h"
#include "Geom/SolidPrimitive.h"
#include "geom/MeshWriter.h"

namespace Bentley {
namespace geomdetail {

/// The steps per knot span of a B-spline whose control polygon is
/// `controls` (see PolyfaceConstruction.h).
size_t SplineStepsPerSpan(const bvector<DPoint3d>& controls, int order,
                          const IFacetOptions& options);

/// The triangles of one plane region, before they are written.
struct FlatPiece {
  DVec3d normal{0, 0, 0}; ///< unit; the way the outer loop runs
  std::vector<std::array<DPoint3d, 3>> triangles;
  /// Per triangle, whether edge k (corner k to k + 1) lies on a loop.
  std::vector<std::array<bool, 3>> visible;
};

/// The normal of the plane through the points (from the point farthest
/// from the first and the one farthest off their line), pointing up (+z,
/// else +y, else +x); false when they are in line.
bool PlaneNormalOfPoints(const bvector<DPoint3d>& points, DVec3d& normal);

/// The stroked loops of a loop or parity region (no closing point; loops
/// of fewer than three points left out); false for other curves or a
/// non-finite coordinate.
bool StrokeRegionLoops(const CurveVector& region, const IFacetOptions& options,
                       std::vector<bvector<DPoint3d>>& loops);
/// The triangles of the parity region of `loops` (the first is the outer
/// one), in the plane of the largest; false when it has no area.
bool TriangulateLoops(const std::vector<bvector<DPoint3d>>& loops,
                      FlatPiece& piece);
/// Writes a piece, reversed (facing the other way) or not, under a
/// transform or not.
void WriteFlat(MeshWriter& writer, const FlatPiece& piece, bool reversed,
               const Transform* transform);

bool FacetRegion(const CurveVector& region, MeshWriter& writer);
bool FacetSolidPrimitive(const ISolidPrimitive& primitive, MeshWriter& writer);
bool FacetBsplineSurface(const MSBsplineSurface& surface, MeshWriter& writer);

} // namespace geomdetail
} // namespace Bentley
