// Proving a plane loop simple without GEOS.
//
// GEOS's validity test of a polygon nodes its rings and analyses their
// topology: far more work than a loop of a few points needs. Most loops the
// library triangulates (the outlines of filled shapes) are plainly simple,
// and a pairwise test of their edges with exact signs shows it at a small
// part of the cost. The test only ever proves: it answers true when every
// sign it relies on is certain in double arithmetic, and false otherwise
// (a loop that touches or crosses itself, one too close to call, or one too
// long for a pairwise test), leaving those loops to GEOS. A loop it proves
// simple is one GEOS finds valid, so skipping GEOS there changes no result.
//
// Signs: the orientation of three points is the sign of a 2 x 2
// determinant. Computed in doubles it is certain when the two products
// differ in sign (or are exactly zero), or when their difference exceeds a
// bound of the rounding error (the bound of Shewchuk's adaptive predicates,
// taken thirty times larger); a product that may have lost its sign to
// underflow, or is not finite, leaves the sign unknown.
#pragma once

#include <cstddef>

#include "geom/PlanarTriangulation.h"

namespace Bentley {
namespace planar {

/// The orientation of c seen from the line a -> b: positive when the turn
/// a, b, c is counter-clockwise, negative clockwise, zero for collinear
/// points; unknown when doubles cannot tell it for certain.
enum class Orientation { Clockwise, Collinear, CounterClockwise, Unknown };

/// The certain orientation of a, b, c, or Unknown.
Orientation CertainOrientation(const DPoint2d& a, const DPoint2d& b,
                               const DPoint2d& c);

/// Most points of a loop the pairwise test takes on (its cost grows with
/// the square of the count; GEOS's does not).
constexpr std::size_t kMaxPointsProvedSimple = 64;

/// True only when `loop` (finite points, no consecutive duplicates, the
/// closing point not repeated) is certainly a simple polygon with area: at
/// least three points, and its edges meet nowhere but at the corner two
/// consecutive edges share. False otherwise, and for loops of more than
/// kMaxPointsProvedSimple points.
bool IsCertainlySimple(const Loop& loop);

} // namespace planar
} // namespace Bentley
