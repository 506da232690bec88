//===- vesk/api/Vectors.h - Points, vectors, normals and intervals --------===//
//
// Small three-double values. Position is a point, Vector a displacement,
// UnitVector a direction, PolygonVertex and Normal the vertices and normals
// of polygon meshes, which order exactly (componentwise, x first) so that
// they can key maps. Interval is a parameter range.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_VECTORS_H
#define VESK_API_VECTORS_H

#include "vesk/Export.h"

#include <tuple>

namespace Vesk {

/// A point; (0, 0, 0) by default.
class VESK_API_EXPORT Position {
public:
  Position() = default;
  Position(double xValue, double yValue, double zValue)
      : x(xValue), y(yValue), z(zValue) {}

  double X() const { return x; }
  double Y() const { return y; }
  double Z() const { return z; }
  void SetX(double value) { x = value; }
  void SetY(double value) { y = value; }
  void SetZ(double value) { z = value; }

  friend bool operator==(const Position &a, const Position &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const Position &a, const Position &b) {
    return !(a == b);
  }

private:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

/// A displacement; (0, 0, 0) by default.
class VESK_API_EXPORT Vector {
public:
  Vector() = default;
  Vector(double xValue, double yValue, double zValue)
      : x(xValue), y(yValue), z(zValue) {}

  double X() const { return x; }
  double Y() const { return y; }
  double Z() const { return z; }
  void SetX(double value) { x = value; }
  void SetY(double value) { y = value; }
  void SetZ(double value) { z = value; }

  /// The Euclidean length.
  double Len() const;

  friend bool operator==(const Vector &a, const Vector &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const Vector &a, const Vector &b) { return !(a == b); }

private:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

/// A direction. The constructor normalises what it is given; a zero (or
/// non-finite) vector is kept as given, since it has no direction.
/// The default is (0, 0, 1).
class VESK_API_EXPORT UnitVector {
public:
  UnitVector() = default;
  UnitVector(double x, double y, double z);
  explicit UnitVector(const Vector &vector)
      : UnitVector(vector.X(), vector.Y(), vector.Z()) {}

  double X() const { return x; }
  double Y() const { return y; }
  double Z() const { return z; }
  Vector ToVector() const { return Vector(x, y, z); }

  friend bool operator==(const UnitVector &a, const UnitVector &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const UnitVector &a, const UnitVector &b) {
    return !(a == b);
  }

private:
  double x = 0.0;
  double y = 0.0;
  double z = 1.0;
};

/// A mesh vertex; ordered exactly, x first.
class VESK_API_EXPORT PolygonVertex {
public:
  PolygonVertex() = default;
  PolygonVertex(double xValue, double yValue, double zValue)
      : x(xValue), y(yValue), z(zValue) {}

  double X() const { return x; }
  double Y() const { return y; }
  double Z() const { return z; }
  void SetX(double value) { x = value; }
  void SetY(double value) { y = value; }
  void SetZ(double value) { z = value; }

  friend bool operator<(const PolygonVertex &a, const PolygonVertex &b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  }
  friend bool operator==(const PolygonVertex &a, const PolygonVertex &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const PolygonVertex &a, const PolygonVertex &b) {
    return !(a == b);
  }

private:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

/// A mesh normal, stored as given (not normalised); ordered exactly, x
/// first.
class VESK_API_EXPORT Normal {
public:
  Normal() = default;
  Normal(double xValue, double yValue, double zValue)
      : x(xValue), y(yValue), z(zValue) {}

  double X() const { return x; }
  double Y() const { return y; }
  double Z() const { return z; }
  void SetX(double value) { x = value; }
  void SetY(double value) { y = value; }
  void SetZ(double value) { z = value; }

  friend bool operator<(const Normal &a, const Normal &b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  }
  friend bool operator==(const Normal &a, const Normal &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend bool operator!=(const Normal &a, const Normal &b) { return !(a == b); }

private:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

/// A closed parameter range [start, end]; [0, 0] by default.
class VESK_API_EXPORT Interval {
public:
  Interval() = default;
  Interval(double startValue, double endValue)
      : start(startValue), end(endValue) {}

  double Start() const { return start; }
  double End() const { return end; }
  void Set(double newStart, double newEnd) {
    start = newStart;
    end = newEnd;
  }
  void SetStart(double value) { start = value; }
  void SetEnd(double value) { end = value; }

  friend bool operator==(const Interval &a, const Interval &b) {
    return a.start == b.start && a.end == b.end;
  }
  friend bool operator!=(const Interval &a, const Interval &b) {
    return !(a == b);
  }

private:
  double start = 0.0;
  double end = 0.0;
};

} // namespace Vesk

#endif // VESK_API_VECTORS_H
