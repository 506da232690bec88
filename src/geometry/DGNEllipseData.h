//===- DGNEllipseData.h - An elliptic piece of a curve --------------------===//
//
// The host reads an ellipse or elliptic arc in principal form: a centre, a
// unit normal, a major axis whose length is the major radius, the ratio of
// the minor radius to the major one, and the arc's angles as the parameter
// range. The angles are measured from the major axis about the normal: with
// the minor axis m = (normal x majorAxis) * radiusRatio the curve is
//
//   centre + majorAxis cos(phi) + m sin(phi),  phi from startAngle to endAngle,
//
// the same point set as the stored ellipse, in output units. The stored
// ellipse's principal axes come from DEllipse3d::GetScaledRotMatrix (first
// axis, second axis, normal; radii r0, r1; start theta0 and sweep):
//
//   r0 >= r1  normal = column 2, majorAxis = column 0 * r0 / scale,
//             range [theta0, theta0 + sweep]
//   r0 <  r1  the frame turns so that the second axis is the major one:
//             normal = -column 2, majorAxis = column 1 * r1 / scale,
//             range [5 pi/2 - theta0 - sweep, 5 pi/2 - theta0]
//
// and radiusRatio is the smaller radius over the larger; equal radii
// (a circle, and a degenerate ellipse of two zero radii) give 1.
//
// Coordinates are converted with the origin kept (DGNGeometryUtil::
// ToOutputUnits with keepOrigin true), once, at construction; the stored
// ellipse is not kept. IsClosed answers the flag the curve gave; IsPeriodic
// answers false.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNELLIPSEDATA_H
#define VESK_DGN_GEOMETRY_DGNELLIPSEDATA_H

#include "geometry/UnitInfo.h"

#include "vesk/api/Vectors.h"
#include "vesk/api/interfaces/CurveData.h"

#include "Geom/DEllipse3d.h"

namespace Vesk {

class DGNEllipseData : public IEllipseData {
public:
  DGNEllipseData(const Bentley::DEllipse3d &stored, bool isClosed,
                 const UnitInfo &unit, const IBaseData *parent);

  DataReturnCodeEnum Center(double &x, double &y, double &z) const override;
  DataReturnCodeEnum Normal(double &x, double &y, double &z) const override;
  DataReturnCodeEnum MajorAxis(double &x, double &y, double &z) const override;
  DataReturnCodeEnum RadiusRatio(double &ratio) const override;
  DataReturnCodeEnum ParameterRange(Interval &range) const override;
  DataReturnCodeEnum IsClosed(bool &isClosed) const override;
  DataReturnCodeEnum IsPeriodic(bool &periodic) const override;

private:
  bool closed;
  Position center;
  Vector normal;
  Vector majorAxis;
  double radiusRatio = 1.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNELLIPSEDATA_H
