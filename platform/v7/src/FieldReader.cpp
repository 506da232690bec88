/*
 * Holds the FieldReader reads that are not inline: points that overrun the view, orientations and
 * text. Bounds are checked through Require, so an overrun marks the reader failed and yields zeros
 * or shortened text.
 */
#include "FieldReader.h"

#include "DgnV7/Numbers.h"

namespace DgnV7 {

// With 8 bytes left in a 3D file, x and y keep their stored values, z becomes 0 and failedAt() is
// at + 8.
Point3d FieldReader::PointPiecewise(std::size_t at) {
  Point3d p;
  p.x = I32(at);
  p.y = I32(at + 4);
  if (is3d_)
    p.z = I32(at + 8);
  return p;
}

Point3d FieldReader::VaxPointPiecewise(std::size_t at) {
  Point3d p;
  p.x = Vax(at);
  p.y = Vax(at + 8);
  if (is3d_)
    p.z = Vax(at + 16);
  return p;
}

Orientation FieldReader::Rotation(std::size_t at) {
  Orientation o;
  if (is3d_) {
    o.isQuaternion = true;
    for (std::size_t i = 0; i < 4; ++i)
      o.quaternion[i] = I32(at + 4 * i) / kQuaternionScale;
  } else {
    o.angleDegrees = I32(at) / kAngleUnitsPerDegree;
  }
  return o;
}

std::string FieldReader::Bytes(std::size_t at, std::size_t count) {
  if (!Require(at, count))
    return {};
  return std::string(reinterpret_cast<const char*>(data_.data + at), count);
}

std::string FieldReader::FixedText(std::size_t at, std::size_t count) {
  if (!Require(at, count))
    return {};
  std::string text;
  for (std::size_t i = 0; i < count && data_[at + i] != 0; ++i) {
    text += static_cast<char>(data_[at + i]);
  }
  return text;
}

std::string FieldReader::TerminatedText(std::size_t at, std::size_t& next) {
  std::string text;
  std::size_t i = at;
  while (Require(i, 1) && data_[i] != 0)
    text += static_cast<char>(data_[i++]);
  // Without a NUL the loop ends at the view's end, so `next` lands outside it.
  next = i + 1;
  return text;
}

} // namespace DgnV7
