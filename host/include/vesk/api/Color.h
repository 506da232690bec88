//===- vesk/api/Color.h - RGBA colour -------------------------------------===//
#ifndef VESK_API_COLOR_H
#define VESK_API_COLOR_H

#include "vesk/Export.h"

#include <cstdint>

namespace Vesk {

/// An 8-bit-per-channel colour. Alpha 255 is opaque. The default is opaque
/// black.
class VESK_API_EXPORT Color {
public:
  Color() = default;
  Color(std::uint8_t redValue, std::uint8_t greenValue, std::uint8_t blueValue,
        std::uint8_t alphaValue = 255)
      : red(redValue), green(greenValue), blue(blueValue), alpha(alphaValue) {}

  void SetRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    red = r;
    green = g;
    blue = b;
    alpha = a;
  }

  std::uint8_t Red() const { return red; }
  std::uint8_t Green() const { return green; }
  std::uint8_t Blue() const { return blue; }
  std::uint8_t Alpha() const { return alpha; }

  friend bool operator==(const Color &a, const Color &b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue &&
           a.alpha == b.alpha;
  }
  friend bool operator!=(const Color &a, const Color &b) { return !(a == b); }

private:
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
};

} // namespace Vesk

#endif // VESK_API_COLOR_H
