/*
 * Places a text's box in space: ToWorld rotates a point of the text's plane and then adds the
 * origin, and the corners go through it too.
 */
#include "DgnPlatform/TextString.h"

namespace Bentley {
namespace DgnPlatform {

double TextString::GetBoxLength() const {
  // Counts characters, not glyph advances: 5 characters of width 2 give 10.
  return static_cast<double>(m_text.size()) * m_properties.GetFontSize().x;
}

DPoint3d TextString::ToWorld(double x, double y) const {
  DVec3d offset{x, y, 0};
  m_rotation.Multiply(offset);
  return DPoint3d{m_origin.x + offset.x, m_origin.y + offset.y,
                  m_origin.z + offset.z};
}

std::array<DPoint3d, 4> TextString::GetBoxCorners() const {
  const double length = GetBoxLength();
  const double height = m_properties.GetFontSize().y;
  return {ToWorld(0, 0), ToWorld(length, 0), ToWorld(length, height),
          ToWorld(0, height)};
}

} // namespace DgnPlatform
} // namespace Bentley
