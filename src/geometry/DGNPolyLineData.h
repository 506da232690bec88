//===- DGNPolyLineData.h - A polyline piece of a curve --------------------===//
//
// The host reads a polyline point by point. The points are converted once,
// when the data is made, with the origin kept (DGNGeometryUtil::ToOutputUnits
// with keepOrigin true), and held in the same allocation as the data
// (after it), so that a polyline costs one allocation and no unit record.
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
#include <memory>

namespace Vesk {

class DGNPolyLineData : public IPolyLineData {
public:
  /// \p firstPoint addresses \p count points in storage units; null only
  /// with count 0.
  static std::unique_ptr<DGNPolyLineData>
  Make(const Bentley::DPoint3d *firstPoint, std::size_t count, bool isClosed,
       const UnitInfo &unit, const IBaseData *parent);

  DGNPolyLineData(const DGNPolyLineData &) = delete;
  DGNPolyLineData &operator=(const DGNPolyLineData &) = delete;

  /// The data and its points go as one block.
  static void operator delete(void *data) { ::operator delete(data); }

  DataReturnCodeEnum PointCount(std::uint32_t &count) const override;
  DataReturnCodeEnum PointAt(std::int32_t index, double &x, double &y,
                             double &z) const override;
  DataReturnCodeEnum IsClosed(bool &isClosed) const override;
  DataReturnCodeEnum IsPeriodic(bool &periodic) const override;

private:
  DGNPolyLineData(std::size_t count, bool isClosed, const IBaseData *parent);

  /// The converted points, right after the data.
  Bentley::DPoint3d *Points() {
    return reinterpret_cast<Bentley::DPoint3d *>(this + 1);
  }
  const Bentley::DPoint3d *Points() const {
    return reinterpret_cast<const Bentley::DPoint3d *>(this + 1);
  }

  std::uint64_t pointCount;
  bool closed;
};

static_assert(sizeof(DGNPolyLineData) % alignof(Bentley::DPoint3d) == 0,
              "the points after the data are aligned");

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNPOLYLINEDATA_H
