//===- NumericConverter.cpp - Checked integer conversions -----------------===//

#include "vesk/api/NumericConverter.h"

#include <climits>
#include <stdexcept>

namespace Vesk {

unsigned long NumericConverter::SizeToULong(std::size_t value) {
  if (value > ULONG_MAX)
    throw std::overflow_error("NumericConverter::SizeToULong: value too large");
  return static_cast<unsigned long>(value);
}

int NumericConverter::SizeToInt(std::size_t value) {
  if (value > static_cast<std::size_t>(INT_MAX))
    throw std::overflow_error("NumericConverter::SizeToInt: value too large");
  return static_cast<int>(value);
}

int NumericConverter::UIntToInt(unsigned int value) {
  if (value > static_cast<unsigned int>(INT_MAX))
    throw std::overflow_error("NumericConverter::UIntToInt: value too large");
  return static_cast<int>(value);
}

} // namespace Vesk
