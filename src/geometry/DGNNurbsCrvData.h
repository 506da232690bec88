//===- DGNNurbsCrvData.h - A B-spline piece of a curve --------------------===//
//
// The host reads a B-spline curve as degree, knots, poles and weights. The
// data copies what it needs from the MSBsplineCurve it is made from (the
// source stays with its owner): the poles as stored (weighted for a rational
// curve), every knot, and the weights of a rational curve.
//
// The host sees a closed curve as an open one whose first order - 1 poles
// repeat at the end, so PoleCount answers the stored count plus order - 1,
// and PoleAt(i) reads stored pole
//
//   j = (i - (degree + 1) / 2) mod storedPoleCount     (integer division)
//
// which is the platform's own reading of a closed curve (MSBsplineCurve.h).
// PoleAt answers the pole divided by its weight, in output units (the origin
// kept), and writes the weight (1.0 for a non-rational curve) once the index
// has passed, before a weight of zero (within MathUtil::kZEROTOLERANCE) is
// refused. Knots and weights are not scaled. ParameterRange is not
// available; IsClosed answers the curve's closed flag, IsPeriodic false;
// ReservedValue 0.
//
// Decisions (a curve here may hold whatever its source held):
// - The wrap is a true modulo, so a closed curve with fewer stored poles than
//   its order still reads stored poles only.
// - Counts are what was stored: no pole array means no poles (a closed curve
//   then does not grow either) and every PoleAt fails; no knot array means
//   KnotCount 0. A negative count or an order below 1 counts as 0 (degree 0).
// - A rational curve without weights refuses every PoleAt.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNNURBSCRVDATA_H
#define VESK_DGN_GEOMETRY_DGNNURBSCRVDATA_H

#include "geometry/UnitInfo.h"

#include "vesk/api/interfaces/CurveData.h"

#include "Geom/MSBsplineCurve.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class DGNNurbsCrvData : public INurbsCurveData {
public:
  DGNNurbsCrvData(const Bentley::MSBsplineCurve &curve, const UnitInfo &unit,
                  const IBaseData *parent);

  DataReturnCodeEnum Degree(std::uint32_t &value) const override;
  DataReturnCodeEnum KnotCount(std::uint32_t &count) const override;
  DataReturnCodeEnum PoleCount(std::uint32_t &count) const override;
  DataReturnCodeEnum IsRational(bool &value) const override;
  DataReturnCodeEnum KnotAt(std::int32_t index, double &knot) const override;
  DataReturnCodeEnum PoleAt(std::int32_t index, double &x, double &y, double &z,
                            double &weight) const override;
  DataReturnCodeEnum ReservedValue(std::int64_t &value) const override;
  DataReturnCodeEnum ParameterRange(Interval &range) const override;
  DataReturnCodeEnum IsClosed(bool &isClosed) const override;
  DataReturnCodeEnum IsPeriodic(bool &periodic) const override;

private:
  /// The stored pole that host index \p index reads.
  std::uint32_t StoredPoleIndex(std::int32_t index) const;

  UnitInfo unitInfo;
  std::vector<Bentley::DPoint3d> poles;
  std::vector<double> knots;
  std::vector<double> weights;
  std::uint32_t degree = 0;
  std::uint32_t poleCount = 0;
  std::uint32_t storedPoleCount = 0;
  std::uint32_t knotCount = 0;
  bool closed = false;
  bool rational = false;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNNURBSCRVDATA_H
