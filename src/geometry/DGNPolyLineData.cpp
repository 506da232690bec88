//===- DGNPolyLineData.cpp - A polyline piece of a curve ------------------===//

#include "geometry/DGNPolyLineData.h"

#include "geometry/DGNGeometryUtilUnits.h"

#include <limits>
#include <new>

namespace Vesk {

// The object and its points share one raw block: the object is placed at the start and the
// converted points fill the tail, where Points() finds them at this + 1 without a stored pointer.
// The class's own operator delete gives the whole block back when the unique_ptr lets go.
std::unique_ptr<DGNPolyLineData>
DGNPolyLineData::Make(const Bentley::DPoint3d *firstPoint, std::size_t count,
                      bool isClosed, const UnitInfo &unit,
                      const IBaseData *parentData) {
  // A null pointer counts as an empty polyline, so the loop below does not read through it.
  if (!firstPoint)
    count = 0;
  void *block = ::operator new(sizeof(DGNPolyLineData) +
                               count * sizeof(Bentley::DPoint3d));
  std::unique_ptr<DGNPolyLineData> data(
      new (block) DGNPolyLineData(count, isClosed, parentData));
  Bentley::DPoint3d *points = data->Points();
  for (std::size_t i = 0; i < count; ++i) {
    // The tail is still raw storage, so a point is constructed there before the conversion writes
    // to it.
    new (&points[i]) Bentley::DPoint3d{};
    DGNGeometryUtil::ToOutputUnits(firstPoint[i], points[i], unit, true);
  }
  return data;
}

DGNPolyLineData::DGNPolyLineData(std::size_t count, bool isClosed,
                                 const IBaseData *parentData)
    : IPolyLineData(parentData), pointCount(count), closed(isClosed) {}

DataReturnCodeEnum DGNPolyLineData::PointCount(std::uint32_t &count) const {
  if (pointCount > std::numeric_limits<std::uint32_t>::max())
    return DataReturnCodeEnum::Failure;
  count = static_cast<std::uint32_t>(pointCount);
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNPolyLineData::PointAt(std::int32_t index, double &x,
                                            double &y, double &z) const {
  // With three points, indices 0 to 2 pass and 3 fails. Testing the sign first keeps the cast to
  // unsigned meaningful.
  if (index < 0 || static_cast<std::uint64_t>(index) >= pointCount)
    return DataReturnCodeEnum::Failure;
  const Bentley::DPoint3d &out = Points()[static_cast<std::size_t>(index)];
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
