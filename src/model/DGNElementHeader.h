//===- DGNElementHeader.h - Bounds-checked reads of element headers -------===//
//
// A few questions are answered from fixed positions of an element's data
// (from the handle's descriptor when it has one, else its stored element):
//
//   bytes 2-3    flags word; 0x1000: a graphic element
//   bytes 12-15  level id
//   bytes 36-39  display priority (0x80000000: none, counts as 0)
//   byte  40     display flags; 0x80: not displayed
//   bytes 56-103 stored range: low x, y, z, high x, y, z (signed 64-bit)
//
// The fields are read through the platform's element header
// (DgnPlatform/MSElement.h), taken from the handle's descriptor when it has
// one, else from ElementHandle::GetUnstableMSElementCP. Every read first
// checks that the element's data reaches the last byte it needs; data that
// is missing or too short counts as no data (not graphic, no level, no
// priority, no range), so a damaged element is never read past its end.
//
// Decision: the element's size is the size of its data as the handle gives
// it (ElementHandle::GetElementDataSize), the one bound the platform
// guarantees; the size the header itself states is not trusted for this.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNELEMENTHEADER_H
#define VESK_DGN_MODEL_DGNELEMENTHEADER_H

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/MSElement.h"

#include <array>
#include <cstdint>

namespace Vesk {

namespace DGNElementHeader {

constexpr std::uint16_t kGraphicFlag =
    Bentley::DgnPlatform::MSElement::kGraphicFlag;
constexpr std::uint8_t kNotDisplayedFlag =
    Bentley::DgnPlatform::MSElement::kNotDisplayedFlag;
constexpr std::int32_t kNoPriority =
    Bentley::DgnPlatform::MSElement::kNoPriority;

/// The element's data exists (the handle holds a reference or a descriptor
/// whose data can be had).
bool HasData(const Bentley::DgnPlatform::ElementHandle &element);

/// The element type number (bytes 0-1).
bool ReadType(const Bentley::DgnPlatform::ElementHandle &element,
              std::uint16_t &out);
bool ReadFlagsWord(const Bentley::DgnPlatform::ElementHandle &element,
                   std::uint16_t &out);
bool ReadLevel(const Bentley::DgnPlatform::ElementHandle &element,
               std::uint32_t &out);
/// The stored priority as it stands (0x80000000 included).
bool ReadDisplayPriority(const Bentley::DgnPlatform::ElementHandle &element,
                         std::int32_t &out);
bool ReadDisplayFlags(const Bentley::DgnPlatform::ElementHandle &element,
                      std::uint8_t &out);
/// low x, y, z, high x, y, z.
bool ReadStoredRange(const Bentley::DgnPlatform::ElementHandle &element,
                     std::array<std::int64_t, 6> &out);

/// The flags word is readable and has the graphic bit.
bool IsGraphic(const Bentley::DgnPlatform::ElementHandle &element);

/// Sets the not-displayed bit of \p element's own copy (copy on write) when
/// its data is long enough; false when nothing was written.
bool SetNotDisplayed(Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNElementHeader

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNELEMENTHEADER_H
