//===- DGNNurbsCrvData.cpp - A B-spline piece of a curve ------------------===//

#include "geometry/DGNNurbsCrvData.h"

#include "geometry/DGNGeometryUtilUnits.h"

#include "vesk/api/MathUtil.h"

#include <algorithm>

namespace Vesk {

// Copies a platform B-spline curve into vectors once, then answers the host's queries from those
// copies and from counts derived in the constructor. The curve passed in is not read again after
// construction. Index checks run against the counts the host sees, and PoleAt then maps a host
// index to a stored pole through StoredPoleIndex before it converts units. The queries are const
// and change no member, so they can be called in any order.
template <class T> static std::vector<T> copyArray(const T *first, int count) {
  if (!first || count <= 0)
    return {};
  return std::vector<T>(first, first + count);
}

DGNNurbsCrvData::DGNNurbsCrvData(const Bentley::MSBsplineCurve &curve,
                                 const UnitInfo &unit,
                                 const IBaseData *parentData)
    : INurbsCurveData(parentData), unitInfo(unit) {
  const int order = curve.params.order;
  // The clamp has to come before the cast: order 0 gives max(-1, 0) = 0, while casting -1 directly
  // would wrap to 4294967295.
  degree = static_cast<std::uint32_t>(std::max(order - 1, 0));
  closed = curve.params.closed != 0;
  rational = curve.rational != 0;

  poles = copyArray(curve.poles, curve.params.numPoles);
  knots = copyArray(curve.knots, curve.params.NumberAllocatedKnots());
  if (rational)
    weights = copyArray(curve.weights, curve.params.numPoles);

  // Counts come from the vectors, not from curve.params, because copyArray may have returned an
  // empty vector; the index tests below rely on them matching what is held.
  storedPoleCount = static_cast<std::uint32_t>(poles.size());
  knotCount = static_cast<std::uint32_t>(knots.size());
  poleCount = storedPoleCount;
  // A closed curve of order 4 with 5 stored poles has degree 3 and so reports 8 poles.
  if (closed && storedPoleCount > 0)
    poleCount += degree;
}

DataReturnCodeEnum DGNNurbsCrvData::Degree(std::uint32_t &value) const {
  value = degree;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::KnotCount(std::uint32_t &count) const {
  count = knotCount;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::PoleCount(std::uint32_t &count) const {
  count = poleCount;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::IsRational(bool &value) const {
  value = rational;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::KnotAt(std::int32_t index,
                                           double &knot) const {
  if (index < 0 || static_cast<std::uint32_t>(index) >= knotCount)
    return DataReturnCodeEnum::Failure;
  knot = knots[static_cast<std::size_t>(index)];
  return DataReturnCodeEnum::Success;
}

std::uint32_t DGNNurbsCrvData::StoredPoleIndex(std::int32_t index) const {
  if (!closed)
    return static_cast<std::uint32_t>(index);
  // Must not be zero, since it is the divisor below; PoleAt refuses an empty pole list before
  // calling. The signed 64-bit type lets the shifted index go negative instead of wrapping.
  const std::int64_t n = storedPoleCount;
  const std::int64_t shifted = static_cast<std::int64_t>(index) -
                               static_cast<std::int64_t>(degree + 1) / 2;
  // The remainder of a negative number is negative in C++, hence the added n and second modulo.
  // With degree 3 and n = 5 the shift is 2: index 0 gives -2, then 3; index 7 gives 5, then 0.
  return static_cast<std::uint32_t>(((shifted % n) + n) % n);
}

DataReturnCodeEnum DGNNurbsCrvData::PoleAt(std::int32_t index, double &x,
                                           double &y, double &z,
                                           double &weight) const {
  if (storedPoleCount == 0 || index < 0 ||
      static_cast<std::uint32_t>(index) >= poleCount)
    return DataReturnCodeEnum::Failure;
  // Keeps weights[j] in range, as j is only known to be valid for poles.
  if (rational && weights.size() != poles.size())
    return DataReturnCodeEnum::Failure;
  const std::uint32_t j = StoredPoleIndex(index);
  const double w = rational ? weights[j] : 1.0;
  weight = w;
  if (MathUtil::IsEqual(w, 0.0))
    return DataReturnCodeEnum::Failure;
  Bentley::DPoint3d out{};
  DGNGeometryUtil::ToOutputUnits(poles[j], out, unitInfo, true);
  // Undoes the weighting of a rational pole: a converted x of 4 with weight 2 answers 2. A
  // non-rational pole is divided by 1.0 and stays as converted.
  x = out.x / w;
  y = out.y / w;
  z = out.z / w;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::ReservedValue(std::int64_t &value) const {
  value = 0;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::ParameterRange(Interval &) const {
  return DataReturnCodeEnum::NotAvailable;
}

DataReturnCodeEnum DGNNurbsCrvData::IsClosed(bool &isClosed) const {
  isClosed = closed;
  return DataReturnCodeEnum::Success;
}

DataReturnCodeEnum DGNNurbsCrvData::IsPeriodic(bool &periodic) const {
  periodic = false;
  return DataReturnCodeEnum::Success;
}

} // namespace Vesk
