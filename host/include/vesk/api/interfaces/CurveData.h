//===- vesk/api/interfaces/CurveData.h - Pieces of a curve ----------------===//
//
// A curve's data is a list of pieces, each of one kind: a straight line, a
// polyline, an ellipse (arc), or a NURBS curve. A kind's class derives from
// its kind interface, which derives from IBaseData (first), then
// IDataResourceManager and ICurveData; the host holds an ICurveData* and
// cross-casts to the kind interface.
//
// Every getter answers DataReturnCodeEnum: Success with its out parameters
// written, or Failure or NotAvailable (the default) with them untouched.
//
// Slot tables:
//   IBaseData:           0 destructor, 1 DataId, 2 EntityColor
//   IDataResourceManager 0 destructor
//   ICurveData:          0 destructor, 1 ParameterRange, 2 IsClosed,
//                        3 IsPeriodic, 4 AcceptVisitor, 5 StartPoint_ex,
//                        6 EndPoint_ex, 7 Evaluate_ex, 8 Param_ex,
//                        9 CheckSum
//   IStraightData:       IBaseData 0-2, 3 Origin, 4 Direction
//   IPolyLineData:       IBaseData 0-2, 3 PointCount, 4 PointAt,
//                        5 IsPlanar_ex, 6 IsSelfIntersect_ex
//   IEllipseData:        IBaseData 0-2, 3 Center, 4 Normal, 5 MajorAxis,
//                        6 RadiusRatio
//   INurbsCurveData:     IBaseData 0-2, 3 Degree, 4 KnotCount, 5 PoleCount,
//                        6 IsRational, 7 KnotAt, 8 PoleAt,
//                        9 ReservedValue, 10 CurveContinuity, 11 Negate_ex
//
// Each kind interface implements AcceptVisitor (the visitor's member for
// its kind) and CheckSum (a 64-bit FNV-1a hash of the values its getters
// answer, so equal data give equal sums).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_CURVEDATA_H
#define VESK_API_INTERFACES_CURVEDATA_H

#include "vesk/Export.h"
#include "vesk/api/Color.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Vectors.h"

#include <cstdint>

namespace Vesk {

class ObjectVisitor;

/// What every piece of data has: an optional id and colour, and the data
/// it belongs to (null for a top-level piece).
class VESK_API_EXPORT IBaseData {
public:
  explicit IBaseData(const IBaseData *parentValue = nullptr)
      : parent(parentValue) {}
  virtual ~IBaseData();

  virtual DataReturnCodeEnum DataId(UTF8String &id) const;
  virtual DataReturnCodeEnum EntityColor(Color &color) const;

  const IBaseData *Parent() const { return parent; }

private:
  const IBaseData *parent;
};

/// Marks data whose resources the owner releases through its destructor.
class VESK_API_EXPORT IDataResourceManager {
public:
  IDataResourceManager() = default;
  virtual ~IDataResourceManager();
};

/// What every piece of curve data answers.
class VESK_API_EXPORT ICurveData {
public:
  ICurveData() = default;
  virtual ~ICurveData();

  virtual DataReturnCodeEnum ParameterRange(Interval &range) const;
  virtual DataReturnCodeEnum IsClosed(bool &closed) const;
  virtual DataReturnCodeEnum IsPeriodic(bool &periodic) const;
  /// Does nothing here; each kind interface calls its visitor member.
  virtual void AcceptVisitor(ObjectVisitor *visitor) const;
  virtual DataReturnCodeEnum StartPoint_ex(double &x, double &y,
                                           double &z) const;
  virtual DataReturnCodeEnum EndPoint_ex(double &x, double &y, double &z) const;
  virtual DataReturnCodeEnum Evaluate_ex(double parameter, double &x, double &y,
                                         double &z) const;
  virtual DataReturnCodeEnum Param_ex(double x, double y, double z,
                                      double &parameter) const;
  /// 0 here; see the kind interfaces.
  virtual std::uint64_t CheckSum() const;
};

/// A straight line: origin and direction (whose length is the line's).
class VESK_API_EXPORT IStraightData : public IBaseData,
                                      public IDataResourceManager,
                                      public ICurveData {
public:
  explicit IStraightData(const IBaseData *parentData) : IBaseData(parentData) {}
  ~IStraightData() override;

  virtual DataReturnCodeEnum Origin(double &x, double &y, double &z) const;
  virtual DataReturnCodeEnum Direction(double &x, double &y, double &z) const;

  void AcceptVisitor(ObjectVisitor *visitor) const override;
  std::uint64_t CheckSum() const override;
};

/// A polyline: its points in order.
class VESK_API_EXPORT IPolyLineData : public IBaseData,
                                      public IDataResourceManager,
                                      public ICurveData {
public:
  explicit IPolyLineData(const IBaseData *parentData) : IBaseData(parentData) {}
  ~IPolyLineData() override;

  virtual DataReturnCodeEnum PointCount(std::uint32_t &count) const;
  virtual DataReturnCodeEnum PointAt(std::int32_t index, double &x, double &y,
                                     double &z) const;
  virtual DataReturnCodeEnum IsPlanar_ex(bool &planar) const;
  virtual DataReturnCodeEnum IsSelfIntersect_ex(bool &selfIntersecting) const;

  void AcceptVisitor(ObjectVisitor *visitor) const override;
  std::uint64_t CheckSum() const override;
};

/// An ellipse or elliptic arc: centre, normal, major axis (whose length is
/// the major radius) and the minor-to-major radius ratio; the parameter
/// range is the arc's angles.
class VESK_API_EXPORT IEllipseData : public IBaseData,
                                     public IDataResourceManager,
                                     public ICurveData {
public:
  explicit IEllipseData(const IBaseData *parentData) : IBaseData(parentData) {}
  ~IEllipseData() override;

  virtual DataReturnCodeEnum Center(double &x, double &y, double &z) const;
  virtual DataReturnCodeEnum Normal(double &x, double &y, double &z) const;
  virtual DataReturnCodeEnum MajorAxis(double &x, double &y, double &z) const;
  virtual DataReturnCodeEnum RadiusRatio(double &ratio) const;

  void AcceptVisitor(ObjectVisitor *visitor) const override;
  std::uint64_t CheckSum() const override;
};

/// A NURBS curve: degree, knots, poles and weights.
class VESK_API_EXPORT INurbsCurveData : public IBaseData,
                                        public IDataResourceManager,
                                        public ICurveData {
public:
  explicit INurbsCurveData(const IBaseData *parentData)
      : IBaseData(parentData) {}
  ~INurbsCurveData() override;

  virtual DataReturnCodeEnum Degree(std::uint32_t &degree) const;
  virtual DataReturnCodeEnum KnotCount(std::uint32_t &count) const;
  virtual DataReturnCodeEnum PoleCount(std::uint32_t &count) const;
  virtual DataReturnCodeEnum IsRational(bool &rational) const;
  virtual DataReturnCodeEnum KnotAt(std::int32_t index, double &knot) const;
  virtual DataReturnCodeEnum PoleAt(std::int32_t index, double &x, double &y,
                                    double &z, double &weight) const;
  /// Reserved.
  virtual DataReturnCodeEnum ReservedValue(std::int64_t &value) const;
  /// The continuity class (0 for positional, 1 tangent, 2 curvature).
  virtual DataReturnCodeEnum CurveContinuity(std::int32_t &continuity) const;
  /// Whether the curve runs against its parameter direction.
  virtual DataReturnCodeEnum Negate_ex(bool &negated) const;

  void AcceptVisitor(ObjectVisitor *visitor) const override;
  std::uint64_t CheckSum() const override;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_CURVEDATA_H
