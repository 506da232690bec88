//===- DGNLineData.cpp - A straight piece of a curve ----------------------===//

#include "geometry/DGNLineData.h"

#include "geometry/CurveDataAnswers.h"
#include "geometry/DGNGeometryUtilUnits.h"

namespace Vesk {

static Position outputPosition(const Bentley::DPoint3d &point,
                               const UnitInfo &unit) {
  Bentley::DPoint3d out{};
  DGNGeometryUtil::ToOutputUnits(point, out, unit, true);
  return Position(out.x, out.y, out.z);
}

// The member start is set in the initialiser list because the body subtracts it from the end
// point. With scale 1000 and end points at x 2000 and 5000, start is 2 and direction 3.
DGNLineData::DGNLineData(const Bentley::DSegment3d &lineSegment,
                         const UnitInfo &unit, const IBaseData *parentData)
    : IStraightData(parentData),
      start(outputPosition(lineSegment.point[0], unit)) {
  const Position end = outputPosition(lineSegment.point[1], unit);
  // The difference is not normalised, since its length carries the line's length; coincident end
  // points give a zero vector.
  direction =
      Vector(end.X() - start.X(), end.Y() - start.Y(), end.Z() - start.Z());
}

DataReturnCodeEnum DGNLineData::Origin(double &x, double &y, double &z) const {
  return AnswerCoordinates(start, x, y, z);
}

DataReturnCodeEnum DGNLineData::Direction(double &x, double &y,
                                          double &z) const {
  return AnswerCoordinates(direction, x, y, z);
}

// The range can be fixed at 0 to 1 because direction spans the whole line: start 2 plus 1 times 3
// reaches the end at 5.
DataReturnCodeEnum DGNLineData::ParameterRange(Interval &range) const {
  range.Set(0.0, 1.0);
  return DataReturnCodeEnum::Success;
}

} // namespace Vesk
