//===- DGNElementUtilType.h - The type number of an element ---------------===//
//
// The builders choose by the type number of an element's header (bytes 0-1)
// where the handler does not tell enough: multi-lines and extended elements.
// The clipped-reference filter takes cells apart and leaves texts, text
// nodes, dimensions and shared-cell instances whole by the same number. The
// read is bounds-checked like the other header reads
// (model/DGNElementHeader.h): an element without data, or with data too short
// to hold the type, answers 0, which is no type the builders look for.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNELEMENTUTILTYPE_H
#define VESK_DGN_GEOMETRY_DGNELEMENTUTILTYPE_H

#include "DgnPlatform/ElementHandle.h"

#include <cstdint>

namespace Vesk {

namespace DGNElementUtil {

/// The element type numbers the producer tells apart.
constexpr std::uint16_t CellHeaderElementType = 2;
constexpr std::uint16_t TextNodeElementType = 7;
constexpr std::uint16_t TextElementType = 17;
constexpr std::uint16_t DimensionElementType = 33;
constexpr std::uint16_t SharedCellInstanceElementType = 35;
constexpr std::uint16_t MultiLineElementType = 36;
constexpr std::uint16_t ExtendedElementType = 106;

/// The header's type number; 0 when it cannot be read.
std::uint16_t ElementType(const Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNElementUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNELEMENTUTILTYPE_H
