//===- DGNLineData.h - A straight piece of a curve ------------------------===//
//
// The host reads a straight line as an origin and a direction whose length is
// the line's: the line runs from Origin (parameter 0) to Origin + Direction
// (parameter 1). Both end points are converted to output units once, at
// construction, with the origin kept (DGNGeometryUtil::ToOutputUnits with
// keepOrigin true): the value divided by the unit scale. Only the converted
// origin and direction are kept, since nothing else is answered.
//
// ParameterRange answers [0, 1]; IsClosed and IsPeriodic keep the host's
// answers.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNLINEDATA_H
#define VESK_DGN_GEOMETRY_DGNLINEDATA_H

#include "geometry/UnitInfo.h"

#include "vesk/api/Vectors.h"
#include "vesk/api/interfaces/CurveData.h"

#include "Geom/DSegment3d.h"

namespace Vesk {

class DGNLineData : public IStraightData {
public:
  DGNLineData(const Bentley::DSegment3d &segment, const UnitInfo &unit,
              const IBaseData *parent);

  DataReturnCodeEnum Origin(double &x, double &y, double &z) const override;
  DataReturnCodeEnum Direction(double &x, double &y, double &z) const override;
  DataReturnCodeEnum ParameterRange(Interval &range) const override;

private:
  Position start;
  Vector direction;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNLINEDATA_H
