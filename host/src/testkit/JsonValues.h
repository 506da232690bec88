//===- JsonValues.h - Host values as JSON, for the test kit's documents ---===//
//
// Small conversions shared by the object and host descriptions: texts as
// UTF-8 strings, id sets as arrays, points as [x, y, z], matrices as four
// rows, colours as [r, g, b, a], and the answers of optional getters as the
// value or null.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_SRC_TESTKIT_JSONVALUES_H
#define VESK_SRC_TESTKIT_JSONVALUES_H

#include "vesk/api/Color.h"
#include "vesk/api/Enums.h"
#include "vesk/api/IdSet.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Time.h"
#include "vesk/api/Variant.h"
#include "vesk/api/Vectors.h"
#include "vesk/testkit/TestkitJson.h"

#include <cstdint>

namespace Vesk {
namespace JsonValues {

using Json = TestkitJson;

inline Json Value(bool value) { return value; }
inline Json Value(double value) { return value; }
inline Json Value(std::int32_t value) { return value; }
inline Json Value(std::int64_t value) { return value; }
inline Json Value(UnitTypeEnum unit) { return EnumValue(unit); }
inline Json Value(const UTF8String &text) { return text.Str(); }
inline Json Value(const UTF16String &text) { return text.ToUTF8().Str(); }
inline Json Value(const Time &time) { return time.ToString().Str(); }
inline Json Value(const Color &color) {
  return Json::array({color.Red(), color.Green(), color.Blue(), color.Alpha()});
}
inline Json Value(const IdSet &ids) {
  Json out = Json::array();
  for (const UTF8String &id : ids)
    out.push_back(id.Str());
  return out;
}
inline Json Value(const Matrix3d &matrix) {
  Json rows = Json::array();
  for (int row = 0; row < 4; ++row) {
    Json values = Json::array();
    for (int column = 0; column < 4; ++column)
      values.push_back(matrix.Data()[row * 4 + column]);
    rows.push_back(std::move(values));
  }
  return rows;
}
/// Null for a null matrix, which means identity.
inline Json Value(const Matrix3d *matrix) {
  return matrix ? Value(*matrix) : Json();
}

inline Json Triple(double x, double y, double z) {
  return Json::array({x, y, z});
}
template <typename Point> Json Point3(const Point &point) {
  return Triple(point.X(), point.Y(), point.Z());
}

inline Json Value(const Variant &value) {
  switch (value.Type()) {
  case VariantTypeEnum::Empty:
    return Json();
  case VariantTypeEnum::Bool:
    return value.AsBool();
  case VariantTypeEnum::Int64:
    return value.AsInt64();
  case VariantTypeEnum::Double:
    return value.AsDouble();
  case VariantTypeEnum::UTF8Text:
  case VariantTypeEnum::UTF16Text:
    return value.ToString().Str();
  }
  return value.ToString().Str();
}

/// The value that \p query writes when it answers Specified, else null.
template <typename T, typename Query> Json Optional(Query query) {
  T value{};
  return query(value) == IsValueSpecifiedEnum::Specified ? Value(value)
                                                         : Json();
}

/// The value that \p query writes when it answers Success, else null.
template <typename T, typename Query> Json Data(Query query) {
  T value{};
  return query(value) == DataReturnCodeEnum::Success ? Value(value) : Json();
}

/// [x, y, z] when \p query answers Success, else null.
template <typename Query> Json DataTriple(Query query) {
  double x = 0.0, y = 0.0, z = 0.0;
  return query(x, y, z) == DataReturnCodeEnum::Success ? Triple(x, y, z)
                                                       : Json();
}

} // namespace JsonValues
} // namespace Vesk

#endif // VESK_SRC_TESTKIT_JSONVALUES_H
