//===- DGNPolyLineData.cpp - A polyline piece of a curve ------------------===//

#include "geometry/DGNPolyLineData.h"

#include "geometry/DGNGeometryUtilUnits.h"

#include <limits>

namespace Vesk {

static std::vector<Bentley::DPoint3d> copyPoints(const Bentley::DPoint3d *first,
                                                 std::size_t count) {
  if (!first || count == 0)
    return {};
  return std::vector<Bentley::DPoint3d>(first, first + count);
}

DGNPolyLineData::DGNPolyLineData(const Bentley::DPoint3d *firstPoint,
                                 std::size_t count, bool isClosed,
                                 const UnitInfo &unit,
                                 const IBaseData *parentData)
    : IPolyLineData(parentData), points(copyPoints(firstPoint, count)),
      pointCount(points.size()), closed(isClosed), unitInfo(unit) {}

DataReturnCodeEnum DGNPolyLineData::PointCount(std::uint32_t &count) const {
  if (pointCount > std::numeric_limits<std::uint32_t>::max())
    return DataReturnCodeEnum::Failure;
  count = static_cast<std::uint32_t>(pointCount);
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNPolyLineData::PointAt(std::int32_t index, double &x,
                                            double &y, double &z) const {
  if (index < 0 || static_cast<std::uint64_t>(index) >= pointCount)
    return DataReturnCodeEnum::Failure;
  Bentley::DPoint3d out{};
  DGNGeometryUtil::ToOutputUnits(points[static_cast<std::size_t>(index)], out,
                                 unitInfo, true);
  x = out.x;
  y = out.y;
  z = out.z;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNPolyLineData::IsClosed(bool &isClosed) const {
  isClosed = closed;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNPolyLineData::IsPeriodic(bool &periodic) const {
  periodic = false;
  return DataReturnCodeEnum::Success;
}

} // namespace Vesk
