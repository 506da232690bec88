//===- vesk/api/NumericConverter.h - Checked integer conversions ----------===//
//
// Each conversion answers the same number in the narrower type, or throws
// std::overflow_error when the number does not fit (never a silent wrap).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_NUMERICCONVERTER_H
#define VESK_API_NUMERICCONVERTER_H

#include "vesk/Export.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT NumericConverter {
public:
  NumericConverter() = delete;

  static unsigned long SizeToULong(std::size_t value);
  static int SizeToInt(std::size_t value);
  static int UIntToInt(unsigned int value);
  static int UShortToInt(unsigned short value) { return value; }
};

} // namespace Vesk

#endif // VESK_API_NUMERICCONVERTER_H
