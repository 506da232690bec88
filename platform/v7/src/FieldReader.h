// FieldReader: bounds-checked reads of the fields of one element.
//
// Reads outside the view return zero and mark the reader failed, remembering
// the first offending offset; a decoder reads all its fields and checks ok()
// once at the end, so a short or inconsistent element can never be read past
// its bytes. The reads of numbers and points are inline: they are the
// decoders' inner loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DgnV7/ByteView.h"
#include "DgnV7/Geometry.h"
#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"

namespace DgnV7 {

class FieldReader {
public:
  FieldReader(ByteView data, bool is3d) : data_(data), is3d_(is3d) {}

  bool ok() const { return ok_; }
  bool is3d() const { return is3d_; }
  std::size_t size() const { return data_.size; }
  // The first offset that did not fit, when !ok().
  std::size_t failedAt() const { return failedAt_; }

  // Checks that [at, at + count) fits, and marks the reader failed if not.
  bool Require(std::size_t at, std::size_t count) {
    if (data_.Contains(at, count))
      return true;
    Fail(at);
    return false;
  }
  // Marks the reader failed at `at`: a stored count exceeds its field.
  void Fail(std::size_t at) {
    if (ok_)
      failedAt_ = at;
    ok_ = false;
  }

  std::uint8_t U8(std::size_t at) { return Require(at, 1) ? data_[at] : 0; }
  std::uint16_t U16(std::size_t at) {
    return Require(at, 2) ? ReadUInt16(data_.data + at) : 0;
  }
  // Middle-endian, signed.
  std::int32_t I32(std::size_t at) {
    return Require(at, 4) ? ReadInt32Middle(data_.data + at) : 0;
  }
  // Little-endian.
  std::uint32_t U32Le(std::size_t at) {
    return Require(at, 4) ? ReadUInt32LittleEndian(data_.data + at) : 0;
  }
  double Vax(std::size_t at) {
    return Require(at, 8) ? ReadVaxDouble(data_.data + at) : 0.0;
  }
  // 2 (2D) or 3 (3D) middle-endian 32-bit values.
  Point3d Point(std::size_t at) {
    if (!data_.Contains(at, PointSize()))
      return PointPiecewise(at);
    const std::uint8_t* p = data_.data + at;
    Point3d point;
    point.x = ReadInt32Middle(p);
    point.y = ReadInt32Middle(p + 4);
    if (is3d_)
      point.z = ReadInt32Middle(p + 8);
    return point;
  }
  // `count` points one after the other from `at` into `points` (emptied
  // first), after one check that they all fit; none when they do not.
  void Points(std::size_t at, std::size_t count, std::vector<Point3d>& points) {
    points.clear();
    if (!Require(at, count * PointSize()))
      return;
    points.reserve(count);
    const std::uint8_t* p = data_.data + at;
    const std::size_t step = PointSize();
    for (std::size_t i = 0; i < count; ++i, p += step) {
      points.push_back(Point3d{static_cast<double>(ReadInt32Middle(p)),
                               static_cast<double>(ReadInt32Middle(p + 4)),
                               is3d_ ? ReadInt32Middle(p + 8) : 0.0});
    }
  }
  // Three VAX doubles, or two in a 2D file.
  Point3d VaxPoint(std::size_t at) {
    if (!data_.Contains(at, VaxPointSize()))
      return VaxPointPiecewise(at);
    const std::uint8_t* p = data_.data + at;
    Point3d point;
    point.x = ReadVaxDouble(p);
    point.y = ReadVaxDouble(p + 8);
    if (is3d_)
      point.z = ReadVaxDouble(p + 16);
    return point;
  }
  // A 2D angle (one 32-bit value) or a 3D quaternion (four).
  Orientation Rotation(std::size_t at);
  // Bytes [at, at + count) as they are, NULs included.
  std::string Bytes(std::size_t at, std::size_t count);
  // Bytes [at, at + count) as text, up to the first NUL.
  std::string FixedText(std::size_t at, std::size_t count);
  // A NUL-terminated string starting at `at`; `next` is set past the NUL.
  std::string TerminatedText(std::size_t at, std::size_t& next);

  std::size_t PointSize() const { return Layout::PointSize(is3d_); }
  std::size_t VaxPointSize() const { return Layout::VaxPointSize(is3d_); }
  std::size_t RotationSize() const { return Layout::RotationSize(is3d_); }

private:
  // Point and VaxPoint, value by value: the reader fails at the first
  // value that does not fit.
  Point3d PointPiecewise(std::size_t at);
  Point3d VaxPointPiecewise(std::size_t at);

  ByteView data_;
  bool is3d_;
  bool ok_ = true;
  std::size_t failedAt_ = 0;
};

} // namespace DgnV7
