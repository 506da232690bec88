#include "geom/SimpleLoopProof.h"

#include <algorithm>
#include <cmath>

namespace Bentley {
namespace planar {

namespace {

/// The rounding-error bound of the determinant, relative to the sum of its
/// products' magnitudes: Shewchuk's (3 + 16 eps) eps, with a wide margin.
constexpr double kRelativeErrorBound = 1e-14;

/// Products below this magnitude may have lost bits to underflow, which the
/// bound does not cover.
constexpr double kSmallestTrustedProduct = 1e-280;

int SignOf(double value) { return (value > 0) - (value < 0); }

/// The exact sign of the product x y (the signs of rounded differences are
/// exact); false when the rounded product cannot be trusted (zero or tiny
/// though neither factor is zero, or not finite).
bool ProductSign(double x, double y, double product, int& sign) {
  sign = SignOf(x) * SignOf(y);
  if (!std::isfinite(product))
    return false;
  return sign == 0 || std::fabs(product) >= kSmallestTrustedProduct;
}

bool IsCertain(Orientation orientation) {
  return orientation != Orientation::Unknown;
}

/// Whether c lies strictly beyond b on the ray from a through b, for points
/// known to be exactly collinear (a != b).
bool ContinuesBeyond(const DPoint2d& a, const DPoint2d& b, const DPoint2d& c) {
  return SignOf(b.x - a.x) == SignOf(c.x - b.x) &&
         SignOf(b.y - a.y) == SignOf(c.y - b.y);
}

/// Whether the corner at b (edges a -> b and b -> c) is only a corner: the
/// edges turn there, or run straight on; false when they fold back over
/// each other or the turn cannot be told.
bool IsCleanCorner(const DPoint2d& a, const DPoint2d& b, const DPoint2d& c) {
  switch (CertainOrientation(a, b, c)) {
  case Orientation::Clockwise:
  case Orientation::CounterClockwise:
    return true;
  case Orientation::Collinear:
    return ContinuesBeyond(a, b, c);
  case Orientation::Unknown:
    break;
  }
  return false;
}

/// Whether r and s lie certainly on the same side of the line p -> q (and
/// off it).
bool StrictlyOneSide(const DPoint2d& p, const DPoint2d& q, const DPoint2d& r,
                     const DPoint2d& s) {
  const Orientation first = CertainOrientation(p, q, r);
  if (first == Orientation::Collinear || !IsCertain(first))
    return false;
  return CertainOrientation(p, q, s) == first;
}

bool BoxesApart(const DPoint2d& p, const DPoint2d& q, const DPoint2d& r,
                const DPoint2d& s) {
  return std::max(p.x, q.x) < std::min(r.x, s.x) ||
         std::max(r.x, s.x) < std::min(p.x, q.x) ||
         std::max(p.y, q.y) < std::min(r.y, s.y) ||
         std::max(r.y, s.y) < std::min(p.y, q.y);
}

/// Whether the segments p q and r s certainly have no point in common.
bool CertainlyDisjoint(const DPoint2d& p, const DPoint2d& q, const DPoint2d& r,
                       const DPoint2d& s) {
  return BoxesApart(p, q, r, s) || StrictlyOneSide(p, q, r, s) ||
         StrictlyOneSide(r, s, p, q);
}

} // namespace

Orientation CertainOrientation(const DPoint2d& a, const DPoint2d& b,
                               const DPoint2d& c) {
  const double acx = a.x - c.x, bcy = b.y - c.y;
  const double acy = a.y - c.y, bcx = b.x - c.x;
  const double left = acx * bcy, right = acy * bcx;
  int leftSign = 0, rightSign = 0;
  if (!ProductSign(acx, bcy, left, leftSign) ||
      !ProductSign(acy, bcx, right, rightSign))
    return Orientation::Unknown;
  int sign = 0;
  if (leftSign != rightSign) {
    sign = leftSign > rightSign ? 1 : -1;
  } else if (leftSign != 0) {
    const double determinant = left - right;
    const double bound =
        kRelativeErrorBound * (std::fabs(left) + std::fabs(right));
    if (!(std::fabs(determinant) > bound))
      return Orientation::Unknown;
    sign = SignOf(determinant);
  }
  return sign > 0   ? Orientation::CounterClockwise
         : sign < 0 ? Orientation::Clockwise
                    : Orientation::Collinear;
}

bool IsCertainlySimple(const Loop& loop) {
  const size_t n = loop.size();
  if (n < 3 || n > kMaxPointsProvedSimple)
    return false;
  for (size_t i = 0; i < n; ++i) {
    if (!IsCleanCorner(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n]))
      return false;
  }
  // Edge i runs from point i to point i + 1; edges that share no corner
  // must not meet at all.
  for (size_t i = 0; i + 2 < n; ++i) {
    const size_t lastOther = i == 0 ? n - 2 : n - 1;
    for (size_t j = i + 2; j <= lastOther; ++j) {
      if (!CertainlyDisjoint(loop[i], loop[i + 1], loop[j], loop[(j + 1) % n]))
        return false;
    }
  }
  return true;
}

} // namespace planar
} // namespace Bentley
