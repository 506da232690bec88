//===- RunInput.h - How a fuzz input becomes one run of the producer ------===//
//
// An input of the whole-run fuzz target is a fixed header of option bytes
// followed by the bytes of the design file:
//
//   byte 0     flags: 0x01 no options object, 0x02 produce a file object for
//              a missing reference, 0x04 request the model-info extension
//              data, 0x08 request IsFromDGN, 0x10 no event manager
//   byte 1     level symbology type      (signed)
//   byte 2     merge curve strategy type (signed)
//   byte 3     property search scope     (signed)
//   byte 4     root model produce option (signed)
//   byte 5     how many of the two linkage ids below are requested (0 to 2)
//   bytes 6-9  two requested linkage ids, little-endian
//   bytes 10-  the design file
//
// A shorter input is read as if padded with zero bytes. The seed corpus
// (fuzz/corpus/) holds design files behind a few such headers, which
// scripts/make-fuzz-corpus.sh writes from this layout.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_FUZZ_RUNINPUT_H
#define VESK_FUZZ_RUNINPUT_H

#include "DumpArguments.h"

#include <cstddef>
#include <cstdint>

namespace Vesk {
namespace fuzz {

constexpr std::size_t kOptionBytes = 10;

/// The producer options, requested ids and event manager choice of an
/// input's header (the file name is left empty).
inline dump::DumpArguments ArgumentsOf(const std::uint8_t *data, std::size_t size) {
  std::uint8_t header[kOptionBytes] = {};
  for (std::size_t i = 0; i < kOptionBytes && i < size; ++i)
    header[i] = data[i];
  auto flag = [&](std::uint8_t bit) { return (header[0] & bit) != 0; };
  auto number = [&](std::size_t index) { return int(static_cast<std::int8_t>(header[index])); };

  dump::DumpArguments arguments;
  arguments.noOptions = flag(0x01);
  arguments.produceFileForComponent = flag(0x02);
  arguments.requestModelInfo = flag(0x04);
  arguments.requestIsFromDGN = flag(0x08);
  arguments.noEvents = flag(0x10);
  arguments.levelSymbologyType = number(1);
  arguments.mergeCurveStrategyType = number(2);
  arguments.propertySearchScope = number(3);
  arguments.rootModelProduceOption = number(4);
  for (int i = 0; i < header[5] % 3; ++i)
    arguments.linkageIds.push_back(
        static_cast<unsigned short>(header[6 + 2 * i] | header[7 + 2 * i] << 8));
  return arguments;
}

} // namespace fuzz
} // namespace Vesk

#endif // VESK_FUZZ_RUNINPUT_H
