/*
 * Handles arcs given as center + vector0 cos t + vector90 sin t, with t running from start over a
 * signed sweep in radians. The two vectors need be neither perpendicular nor of equal length.
 * Evaluate is that formula, GetRange finds its extremes within the sweep, and GetScaledRotMatrix
 * turns the vectors into perpendicular unit axes with radii, the form FromScaledRotMatrix accepts.
 */
#include "Geom/DEllipse3d.h"

#include <algorithm>
#include <cmath>

namespace Bentley {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kRelativeTolerance = 1e-10;

// A unit vector perpendicular to `v` (which must not be zero).
DVec3d AnyPerpendicular(const DVec3d& v) {
  // Takes the axis along which v is smallest, so the cross product stays well away from zero. For
  // v = (0, 0, 5) that is x, and the result is (0, 1, 0).
  DVec3d axis =
      std::fabs(v.x) <= std::fabs(v.y) && std::fabs(v.x) <= std::fabs(v.z)
          ? DVec3d{1, 0, 0}
      : std::fabs(v.y) <= std::fabs(v.z) ? DVec3d{0, 1, 0}
                                         : DVec3d{0, 0, 1};
  DVec3d perpendicular = DVec3d::FromCrossProduct(v, axis);
  perpendicular.Normalize();
  return perpendicular;
}

} // namespace

DEllipse3d DEllipse3d::FromVectors(const DPoint3d& center,
                                   const DVec3d& vector0,
                                   const DVec3d& vector90, double start,
                                   double sweep) {
  return DEllipse3d{center, vector0, vector90, start, sweep};
}

DEllipse3d DEllipse3d::FromCenterRadiusXY(const DPoint3d& center,
                                          double radius) {
  return DEllipse3d{center, DVec3d{radius, 0, 0}, DVec3d{0, radius, 0}, 0.0,
                    kTwoPi};
}

DEllipse3d DEllipse3d::FromScaledRotMatrix(const DPoint3d& center,
                                           const RotMatrix& matrix, double r0,
                                           double r1, double theta0,
                                           double sweep) {
  return DEllipse3d{center, DVec3d::FromScale(matrix.GetColumn(0), r0),
                    DVec3d::FromScale(matrix.GetColumn(1), r1), theta0, sweep};
}

DRange3d DEllipse3d::GetRange() const {
  DRange3d range = DRange3d::From(StartPoint(), EndPoint());
  const double u[3] = {vector0.x, vector0.y, vector0.z};
  const double v[3] = {vector90.x, vector90.y, vector90.z};
  const double c[3] = {center.x, center.y, center.z};
  double* low[3] = {&range.low.x, &range.low.y, &range.low.z};
  double* high[3] = {&range.high.x, &range.high.y, &range.high.z};
  for (int i = 0; i < 3; ++i) {
    // Each coordinate is c + u cos t + v sin t, which equals c + radius * cos(t - peak). With
    // radius 0 it is constant and the end points already cover it.
    double radius = std::hypot(u[i], v[i]);
    if (radius == 0.0)
      continue;
    double peak = std::atan2(v[i], u[i]); // coordinate i is largest at t = peak
    for (int k = 0; k < 2; ++k) {
      // k = 0 is the maximum, k = 1 the minimum half a turn later.
      double t = peak + k * kPi;
      // Is t within the sweep, modulo a whole turn?
      double offset = std::fmod(sweep >= 0 ? t - start : start - t, kTwoPi);
      // fmod keeps the sign of its first argument, so negative offsets are lifted by a turn. With
      // start 0 and sweep pi/2, t = -pi/2 becomes 3pi/2, which exceeds the sweep and is skipped.
      if (offset < 0)
        offset += kTwoPi;
      if (std::fabs(sweep) >= kTwoPi || offset <= std::fabs(sweep)) {
        double value = c[i] + (k == 0 ? radius : -radius);
        *low[i] = std::min(*low[i], value);
        *high[i] = std::max(*high[i], value);
      }
    }
  }
  return range;
}

DPoint3d DEllipse3d::Evaluate(double t) const {
  double c = std::cos(t);
  double s = std::sin(t);
  return DPoint3d{center.x + vector0.x * c + vector90.x * s,
                  center.y + vector0.y * c + vector90.y * s,
                  center.z + vector0.z * c + vector90.z * s};
}

bool DEllipse3d::IsCircular() const {
  double uu = vector0.MagnitudeSquared();
  double vv = vector90.MagnitudeSquared();
  double uv = vector0.DotProduct(vector90);
  double scale = uu + vv;
  // Without this a single point would pass the tests below as 0 <= 0.
  if (scale == 0.0)
    return false;
  // Comparing against the summed squares makes the test independent of size. Lengths 1 and 2
  // differ by 3 in squares against a limit of 5e-10, so they fail.
  return std::fabs(uu - vv) <= kRelativeTolerance * scale &&
         std::fabs(uv) <= kRelativeTolerance * scale;
}

bool DEllipse3d::IsFullEllipse() const {
  return std::fabs(sweep) >= kTwoPi - kRelativeTolerance;
}

bool DEllipse3d::GetScaledRotMatrix(DPoint3d& centerOut, RotMatrix& matrix,
                                    double& r0, double& r1, double& theta0,
                                    double& sweepOut) const {
  centerOut = center;
  sweepOut = sweep;
  double uu = vector0.MagnitudeSquared();
  double vv = vector90.MagnitudeSquared();
  double uv = vector0.DotProduct(vector90);

  // The principal axes are at the parameter shift s where |X'(t)| is
  // stationary: tan 2s = 2 u.v / (u.u - v.v). Take the shift within a quarter
  // turn of 0, so the first axis is the one nearest vector0.
  double shift = 0.0;
  // Vectors already perpendicular skip the trigonometry and keep their exact values.
  if (uv != 0.0) {
    shift = 0.5 * std::atan2(2.0 * uv, uu - vv);
    // For vector0 (1, 0, 0) and vector90 (1, 1, 0) the shift comes out near 1.017, above pi/4, and
    // becomes about -0.554.
    if (shift > kPi / 4)
      shift -= kPi / 2;
    else if (shift < -kPi / 4)
      shift += kPi / 2;
  }
  double c = std::cos(shift);
  double s = std::sin(shift);
  DVec3d axis0 =
      shift == 0.0 ? vector0 : DVec3d::FromSumOf(vector0, c, vector90, s);
  DVec3d axis1 =
      shift == 0.0 ? vector90 : DVec3d::FromSumOf(vector0, -s, vector90, c);
  // The point at old parameter t lies at t - shift on the new axes, so only the start moves and
  // the sweep stays.
  theta0 = start - shift;

  // Normalize returns the former length, which is the radius.
  r0 = axis0.Normalize();
  r1 = axis1.Normalize();
  if (r0 == 0.0 && r1 == 0.0) {
    matrix = RotMatrix::FromIdentity();
    return false;
  }
  // An ellipse flattened to a line still gets a full frame. At most one radius is zero here, so
  // the other axis is usable.
  if (r0 == 0.0)
    axis0 = AnyPerpendicular(axis1);
  if (r1 == 0.0)
    axis1 = AnyPerpendicular(axis0);
  DVec3d normal = DVec3d::FromCrossProduct(axis0, axis1);
  normal.Normalize();
  matrix = RotMatrix::FromColumnVectors(axis0, axis1, normal);
  return true;
}

} // namespace Bentley
