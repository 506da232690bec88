//===- CurveData.cpp - Pieces of a curve ----------------------------------===//

#include "vesk/api/interfaces/CurveData.h"

#include "vesk/api/interfaces/ObjectVisitor.h"

#include <cstring>

namespace Vesk {
namespace {

constexpr DataReturnCodeEnum kNotAvailable = DataReturnCodeEnum::NotAvailable;

/// A 64-bit FNV-1a hash, fed value by value.
class CheckSumBuilder {
public:
  void Add(double value) {
    if (value == 0.0)
      value = 0.0; // -0.0 and 0.0 sum alike
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    AddBytes(bytes, sizeof bytes);
  }
  void Add(std::int64_t value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    AddBytes(bytes, sizeof bytes);
  }
  /// Adds a result code and, when it is Success, the values read.
  bool Read(DataReturnCodeEnum code) {
    Add(static_cast<std::int64_t>(EnumValue(code)));
    return code == DataReturnCodeEnum::Success;
  }
  std::uint64_t Sum() const { return hash; }

private:
  void AddBytes(const unsigned char *bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      hash ^= bytes[i];
      hash *= 1099511628211ull;
    }
  }
  std::uint64_t hash = 14695981039346656037ull;
};

/// Reads three coordinates with \p getter and adds them.
template <typename Getter> void AddTriple(CheckSumBuilder &sum, Getter getter) {
  double x = 0, y = 0, z = 0;
  if (sum.Read(getter(x, y, z))) {
    sum.Add(x);
    sum.Add(y);
    sum.Add(z);
  }
}

} // namespace

IBaseData::~IBaseData() = default;
DataReturnCodeEnum IBaseData::DataId(UTF8String &) const {
  return kNotAvailable;
}
DataReturnCodeEnum IBaseData::EntityColor(Color &) const {
  return kNotAvailable;
}

IDataResourceManager::~IDataResourceManager() = default;

ICurveData::~ICurveData() = default;
DataReturnCodeEnum ICurveData::ParameterRange(Interval &) const {
  return kNotAvailable;
}
DataReturnCodeEnum ICurveData::IsClosed(bool &) const { return kNotAvailable; }
DataReturnCodeEnum ICurveData::IsPeriodic(bool &) const {
  return kNotAvailable;
}
void ICurveData::AcceptVisitor(ObjectVisitor *) const {}

DataReturnCodeEnum ICurveData::StartPoint_ex(double &, double &,
                                             double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum ICurveData::EndPoint_ex(double &, double &, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum ICurveData::Evaluate_ex(double, double &, double &,
                                           double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum ICurveData::Param_ex(double, double, double,
                                        double &) const {
  return kNotAvailable;
}

std::uint64_t ICurveData::CheckSum() const { return 0; }

IStraightData::~IStraightData() = default;

DataReturnCodeEnum IStraightData::Origin(double &, double &, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum IStraightData::Direction(double &, double &,
                                            double &) const {
  return kNotAvailable;
}

void IStraightData::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitStraightData(*this);
}

std::uint64_t IStraightData::CheckSum() const {
  CheckSumBuilder sum;
  AddTriple(
      sum, [this](double &x, double &y, double &z) { return Origin(x, y, z); });
  AddTriple(sum, [this](double &x, double &y, double &z) {
    return Direction(x, y, z);
  });
  return sum.Sum();
}

IPolyLineData::~IPolyLineData() = default;
DataReturnCodeEnum IPolyLineData::PointCount(std::uint32_t &) const {
  return kNotAvailable;
}

DataReturnCodeEnum IPolyLineData::PointAt(std::int32_t, double &, double &,
                                          double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum IPolyLineData::IsPlanar_ex(bool &) const {
  return kNotAvailable;
}
DataReturnCodeEnum IPolyLineData::IsSelfIntersect_ex(bool &) const {
  return kNotAvailable;
}

void IPolyLineData::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitPolyLineData(*this);
}

std::uint64_t IPolyLineData::CheckSum() const {
  CheckSumBuilder sum;
  std::uint32_t count = 0;
  if (!sum.Read(PointCount(count)))
    return sum.Sum();
  sum.Add(static_cast<std::int64_t>(count));
  for (std::uint32_t i = 0; i < count && i <= INT32_MAX; ++i) {
    auto index = static_cast<std::int32_t>(i);
    AddTriple(sum, [this, index](double &x, double &y, double &z) {
      return PointAt(index, x, y, z);
    });
  }
  return sum.Sum();
}

IEllipseData::~IEllipseData() = default;

DataReturnCodeEnum IEllipseData::Center(double &, double &, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum IEllipseData::Normal(double &, double &, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum IEllipseData::MajorAxis(double &, double &, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum IEllipseData::RadiusRatio(double &) const {
  return kNotAvailable;
}

void IEllipseData::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitEllipseData(*this);
}

std::uint64_t IEllipseData::CheckSum() const {
  CheckSumBuilder sum;
  AddTriple(
      sum, [this](double &x, double &y, double &z) { return Center(x, y, z); });
  AddTriple(
      sum, [this](double &x, double &y, double &z) { return Normal(x, y, z); });
  AddTriple(sum, [this](double &x, double &y, double &z) {
    return MajorAxis(x, y, z);
  });
  double ratio = 0;
  if (sum.Read(RadiusRatio(ratio)))
    sum.Add(ratio);
  Interval range;
  if (sum.Read(ParameterRange(range))) {
    sum.Add(range.Start());
    sum.Add(range.End());
  }
  return sum.Sum();
}

INurbsCurveData::~INurbsCurveData() = default;
DataReturnCodeEnum INurbsCurveData::Degree(std::uint32_t &) const {
  return kNotAvailable;
}
DataReturnCodeEnum INurbsCurveData::KnotCount(std::uint32_t &) const {
  return kNotAvailable;
}
DataReturnCodeEnum INurbsCurveData::PoleCount(std::uint32_t &) const {
  return kNotAvailable;
}
DataReturnCodeEnum INurbsCurveData::IsRational(bool &) const {
  return kNotAvailable;
}
DataReturnCodeEnum INurbsCurveData::KnotAt(std::int32_t, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum INurbsCurveData::PoleAt(std::int32_t, double &, double &,
                                           double &, double &) const {
  return kNotAvailable;
}

DataReturnCodeEnum INurbsCurveData::ReservedValue(std::int64_t &) const {
  return kNotAvailable;
}

DataReturnCodeEnum INurbsCurveData::CurveContinuity(std::int32_t &) const {
  return kNotAvailable;
}

DataReturnCodeEnum INurbsCurveData::Negate_ex(bool &) const {
  return kNotAvailable;
}

void INurbsCurveData::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitNurbsCurveData(*this);
}

std::uint64_t INurbsCurveData::CheckSum() const {
  CheckSumBuilder sum;
  std::uint32_t degree = 0, knots = 0, poles = 0;
  if (sum.Read(Degree(degree)))
    sum.Add(static_cast<std::int64_t>(degree));
  if (sum.Read(KnotCount(knots)))
    for (std::uint32_t i = 0; i < knots && i <= INT32_MAX; ++i) {
      double knot = 0;
      if (sum.Read(KnotAt(static_cast<std::int32_t>(i), knot)))
        sum.Add(knot);
    }
  if (sum.Read(PoleCount(poles)))
    for (std::uint32_t i = 0; i < poles && i <= INT32_MAX; ++i) {
      double x = 0, y = 0, z = 0, weight = 0;
      if (sum.Read(PoleAt(static_cast<std::int32_t>(i), x, y, z, weight))) {
        sum.Add(x);
        sum.Add(y);
        sum.Add(z);
        sum.Add(weight);
      }
    }
  return sum.Sum();
}

} // namespace Vesk
