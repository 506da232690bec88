// FieldReader: bounds-checked reads of the fields of one element.
//
// Reads outside the view return zero and mark the reader failed, remembering
// the first offending offset; a decoder reads all its fields and checks ok()
// once at the end, so a short or inconsistent element can never be read past
// its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DgnV7/ByteView.h"
#include "DgnV7/Geometry.h"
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
  bool Require(std::size_t at, std::size_t count);
  // Marks the reader failed at `at`: a stored count exceeds its field.
  void Fail(std::size_t at);

  std::uint8_t U8(std::size_t at);
  std::uint16_t U16(std::size_t at);
  std::int32_t I32(std::size_t at);    // middle-endian, signed
  std::uint32_t U32Le(std::size_t at); // little-endian
  double Vax(std::size_t at);
  // 2 (2D) or 3 (3D) middle-endian 32-bit values.
  Point3d Point(std::size_t at);
  // Three VAX doubles, or two in a 2D file.
  Point3d VaxPoint(std::size_t at);
  // A 2D angle (one 32-bit value) or a 3D quaternion (four).
  Orientation Rotation(std::size_t at);
  // Bytes [at, at + count) as text, up to the first NUL.
  std::string FixedText(std::size_t at, std::size_t count);
  // A NUL-terminated string starting at `at`; `next` is set past the NUL.
  std::string TerminatedText(std::size_t at, std::size_t& next);

  std::size_t PointSize() const { return Layout::PointSize(is3d_); }
  std::size_t VaxPointSize() const { return Layout::VaxPointSize(is3d_); }
  std::size_t RotationSize() const { return Layout::RotationSize(is3d_); }

private:
  ByteView data_;
  bool is3d_;
  bool ok_ = true;
  std::size_t failedAt_ = 0;
};

} // namespace DgnV7
