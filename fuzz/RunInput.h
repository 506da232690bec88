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
//   byte 5     modulo 3: how many of the two linkage ids below are requested
//   bytes 6-9  two requested linkage ids, little-endian
//   bytes 10-11  filter options, little-endian: bit 15 set passes a filter
//              whose wishes are bits 0 to 13, in the order of FilterOptions'
//              setters (solid, invisible solid, surface, invisible surface,
//              curve, invisible curve, point, invisible point, polygon mesh,
//              invisible polygon mesh, any invisible, PMI, invisible PMI,
//              invisible instance); bit 15 clear passes none
//   bytes 12-  the design file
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
#include <iterator>

namespace Vesk {
namespace fuzz {

constexpr std::size_t kOptionBytes = 12;

/// The filter options of bits 0 to 13 of \p wishes (see above).
inline FilterOptions FilterOf(unsigned wishes) {
  using Setter = void (FilterOptions::*)(bool);
  static constexpr Setter setters[] = {
      &FilterOptions::SetWantSolid,
      &FilterOptions::SetWantInvisibleSolid,
      &FilterOptions::SetWantSurface,
      &FilterOptions::SetWantInvisibleSurface,
      &FilterOptions::SetWantCurve,
      &FilterOptions::SetWantInvisibleCurve,
      &FilterOptions::SetWantPoint,
      &FilterOptions::SetWantInvisiblePoint,
      &FilterOptions::SetWantPolygonMesh,
      &FilterOptions::SetWantInvisiblePolygonMesh,
      &FilterOptions::SetWantAnyInvisible,
      &FilterOptions::SetWantPMI,
      &FilterOptions::SetWantInvisiblePMI,
      &FilterOptions::SetWantInvisibleInstance};
  FilterOptions filter;
  for (unsigned bit = 0; bit < std::size(setters); ++bit)
    (filter.*setters[bit])((wishes >> bit & 1) != 0);
  return filter;
}

/// The producer options, requested ids, event manager choice and filter of
/// an input's header (the file name is left empty).
inline dump::DumpArguments ArgumentsOf(const std::uint8_t *data,
                                       std::size_t size) {
  std::uint8_t header[kOptionBytes] = {};
  for (std::size_t i = 0; i < kOptionBytes && i < size; ++i)
    header[i] = data[i];
  auto flag = [&](std::uint8_t bit) { return (header[0] & bit) != 0; };
  auto number = [&](std::size_t index) {
    return int(static_cast<std::int8_t>(header[index]));
  };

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
    arguments.linkageIds.push_back(static_cast<unsigned short>(
        header[6 + 2 * i] | header[7 + 2 * i] << 8));
  const unsigned wishes = header[10] | header[11] << 8;
  if ((wishes & 0x8000) != 0)
    arguments.filter = FilterOf(wishes);
  return arguments;
}

} // namespace fuzz
} // namespace Vesk

#endif // VESK_FUZZ_RUNINPUT_H
