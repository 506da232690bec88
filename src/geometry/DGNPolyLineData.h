//===- DGNPolyLineData.h - A polyline piece of a curve --------------------===//
//
// The host reads a polyline point by point. The points are kept as stored
// (storage units) and converted at each PointAt, with the origin kept
// (DGNGeometryUtil::ToOutputUnits with keepOrigin true).
//
// IsClosed answers the flag the curve gave (a polyline read from a graphics
// point array is never closed, even when its ends coincide); IsPeriodic
// answers false; ParameterRange keeps the host's answer.
//
// Decisions:
// - PointAt answers Failure, outputs untouched, for an index below 0 or at or
//   past the point count, like the other curve-data getters.
// - PointCount answers Failure when the count does not fit the host's 32-bit
//   count.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNPOLYLINEDATA_H
#define VESK_DGN_GEOMETRY_DGNPOLYLINEDATA_H

#include "geometry/UnitInfo.h"

#include "vesk/api/interfaces/CurveData.h"

#include "Geom/DPoint3d.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vesk {

class DGNPolyLineData : public IPolyLineData {
public:
  /// \p firstPoint addresses \p count points; null only with count 0.
  DGNPolyLineData(const Bentley::DPoint3d *firstPoint, std::size_t count,
                  bool isClosed, const UnitInfo &unit, const IBaseData *parent);

  DataReturnCodeEnum PointCount(std::uint32_t &count) const override;
  DataReturnCodeEnum PointAt(std::int32_t index, double &x, double &y,
                             double &z) const override;
  DataReturnCodeEnum IsClosed(bool &isClosed) const override;
  DataReturnCodeEnum IsPeriodic(bool &periodic) const override;

private:
  std::vector<Bentley::DPoint3d> points;
  std::uint64_t pointCount;
  bool closed;
  UnitInfo unitInfo;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNPOLYLINEDATA_H
