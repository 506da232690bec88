//===- DGNEllipseData.cpp - An elliptic piece of a curve ------------------===//

#include "geometry/DGNEllipseData.h"

#include "geometry/CurveDataAnswers.h"
#include "geometry/DGNGeometryUtilUnits.h"

#include "vesk/api/MathUtil.h"

namespace Vesk {

// Converts a stored ellipse to principal form once, in the constructor, and answers the host's
// queries from the results. The constructor reads the stored frame, converts the centre with its
// origin kept, then lets the larger radius choose the major axis, which also settles the normal
// and the angle range. The query methods only copy those fields out, so they can be called in any
// order.
static Vector scaled(const Bentley::DVec3d &v, double factor) {
  return Vector(v.x * factor, v.y * factor, v.z * factor);
}

DGNEllipseData::DGNEllipseData(const Bentley::DEllipse3d &stored, bool isClosed,
                               const UnitInfo &unit,
                               const IBaseData *parentData)
    : IEllipseData(parentData), closed(isClosed) {
  Bentley::DPoint3d storedCenter{};
  Bentley::RotMatrix axes = Bentley::RotMatrix::FromIdentity();
  double r0 = 0.0, r1 = 0.0, theta0 = 0.0, sweep = 0.0;
  stored.GetScaledRotMatrix(storedCenter, axes, r0, r1, theta0, sweep);

  Bentley::DPoint3d outCenter{};
  DGNGeometryUtil::ToOutputUnits(storedCenter, outCenter, unit, true);
  center = Position(outCenter.x, outCenter.y, outCenter.z);

  if (r0 >= r1) {
    normal = scaled(axes.GetColumn(2), 1.0);
    majorAxis = scaled(axes.GetColumn(0), r0 / unit.scale);
    startAngle = theta0;
    endAngle = theta0 + sweep;
  } else {
    // Flipping the normal keeps the minor axis on the stored first axis: (-column 2) x column 1 is
    // +column 0, so the curve keeps its points.
    normal = scaled(axes.GetColumn(2), -1.0);
    majorAxis = scaled(axes.GetColumn(1), r1 / unit.scale);
    // A stored angle t becomes pi/2 - t plus a full turn, so the two ends trade places. With
    // theta0 0 and sweep pi/2 the range is [2 pi, 5 pi/2].
    const double quarterTurns = 2.5 * MathUtil::kPI;
    startAngle = quarterTurns - theta0 - sweep;
    endAngle = quarterTurns - theta0;
  }
  // Equal radii keep the default 1.0, which also avoids 0/0 when both are zero.
  if (r0 != r1)
    radiusRatio = r0 > r1 ? r1 / r0 : r0 / r1;
}

DataReturnCodeEnum DGNEllipseData::Center(double &x, double &y,
                                          double &z) const {
  return AnswerCoordinates(center, x, y, z);
}

DataReturnCodeEnum DGNEllipseData::Normal(double &x, double &y,
                                          double &z) const {
  return AnswerCoordinates(normal, x, y, z);
}

DataReturnCodeEnum DGNEllipseData::MajorAxis(double &x, double &y,
                                             double &z) const {
  return AnswerCoordinates(majorAxis, x, y, z);
}

DataReturnCodeEnum DGNEllipseData::RadiusRatio(double &ratio) const {
  ratio = radiusRatio;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNEllipseData::ParameterRange(Interval &range) const {
  range.Set(startAngle, endAngle);
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNEllipseData::IsClosed(bool &isClosed) const {
  isClosed = closed;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNEllipseData::IsPeriodic(bool &periodic) const {
  periodic = false;
  return DataReturnCodeEnum::Success;
}

} // namespace Vesk
