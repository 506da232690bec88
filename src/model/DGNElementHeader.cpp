//===- DGNElementHeader.cpp - Bounds-checked reads of element headers -----===//

#include "model/DGNElementHeader.h"

#include "DgnPlatform/MSElement.h"

#include <cstddef>

using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::MSElement;
using Bentley::DgnPlatform::MSElementDescr;

namespace Vesk {

namespace {

/// The element's data: the descriptor's element when the handle has one,
/// else the handle's element; null when there is none.
const MSElement *elementOf(const ElementHandle &element) {
  // The descriptor's answer is final. When a descriptor exists but yields no element, its null is
  // returned as it stands and the handle's own element is not tried.
  if (const MSElementDescr *descr = element.GetElementDescrCP())
    return descr->GetElementCP();
  return element.GetUnstableMSElementCP();
}

/// The element's header when its data reaches \p end bytes, else null.
const MSElement *headerReaching(const ElementHandle &element, std::size_t end) {
  const MSElement *header = elementOf(element);
  // The null test comes first, and the size is asked of the handle, not read from the header being
  // checked. The bound is exclusive: the level fills bytes 12-15, so end is 16, and 16 bytes of
  // data pass while 15 give null.
  if (!header || element.GetElementDataSize() < end)
    return nullptr;
  return header;
}

/// The first byte past a field of type \p T at \p offset.
template <class T> constexpr std::size_t fieldEnd(std::size_t offset) {
  // For an array type sizeof covers the whole array, so one call bounds all of its values.
  return offset + sizeof(T);
}

// Sizes both the bounds check and the copy loop in ReadStoredRange, and has to match the six slots
// of its output array.
constexpr std::size_t kRangeValues = 6;

} // namespace

bool DGNElementHeader::HasData(const ElementHandle &element) {
  // Asks only whether there is data, not how long it is, so true here does not promise that any of
  // the reads below succeeds.
  return elementOf(element) != nullptr;
}

bool DGNElementHeader::ReadType(const ElementHandle &element,
                                std::uint16_t &out) {
  const MSElement *header =
      headerReaching(element, fieldEnd<std::uint16_t>(MSElement::kTypeOffset));
  if (!header)
    return false;
  // Written only after the length check. On false the caller's variable keeps its old value, and
  // the other reads follow the same pattern.
  out = header->GetType();
  return true;
}

bool DGNElementHeader::ReadFlagsWord(const ElementHandle &element,
                                     std::uint16_t &out) {
  const MSElement *header =
      headerReaching(element, fieldEnd<std::uint16_t>(MSElement::kFlagsOffset));
  if (!header)
    return false;
  out = header->GetFlagsWord();
  return true;
}

bool DGNElementHeader::ReadLevel(const ElementHandle &element,
                                 std::uint32_t &out) {
  const MSElement *header =
      headerReaching(element, fieldEnd<std::uint32_t>(MSElement::kLevelOffset));
  if (!header)
    return false;
  out = header->GetLevel();
  return true;
}

bool DGNElementHeader::ReadDisplayPriority(const ElementHandle &element,
                                           std::int32_t &out) {
  const MSElement *header = headerReaching(
      element, fieldEnd<std::int32_t>(MSElement::kPriorityOffset));
  if (!header)
    return false;
  out = header->GetDisplayPriority();
  return true;
}

bool DGNElementHeader::ReadDisplayFlags(const ElementHandle &element,
                                        std::uint8_t &out) {
  const MSElement *header = headerReaching(
      element, fieldEnd<std::uint8_t>(MSElement::kDisplayFlagsOffset));
  if (!header)
    return false;
  // Reads the raw byte at the same offset the check above used, so the two must change together.
  out = header->Bytes()[MSElement::kDisplayFlagsOffset];
  return true;
}

bool DGNElementHeader::ReadStoredRange(const ElementHandle &element,
                                       std::array<std::int64_t, 6> &out) {
  // The check spans all six values at once: 56 + 6 * 8 = 104 bytes. With 103 bytes the call fails
  // as a whole, and no partly filled range is handed out.
  const MSElement *header = headerReaching(
      element, fieldEnd<std::int64_t[kRangeValues]>(MSElement::kRangeOffset));
  if (!header)
    return false;
  for (std::size_t i = 0; i < kRangeValues; ++i)
    out[i] = header->GetRangeValue(static_cast<int>(i));
  return true;
}

bool DGNElementHeader::IsGraphic(const ElementHandle &element) {
  std::uint16_t flags = 0;
  // The bit is tested only after a successful read. False therefore means either unreadable data
  // or a clear bit, and callers cannot tell which.
  return ReadFlagsWord(element, flags) && (flags & kGraphicFlag) != 0;
}

bool DGNElementHeader::SetNotDisplayed(ElementHandle &element) {
  // The length is checked before a writable element is requested, so an element that is too short
  // is never copied just to be refused.
  if (!headerReaching(element,
                      fieldEnd<std::uint8_t>(MSElement::kDisplayFlagsOffset)))
    return false;
  // The write goes through this pointer, not the const header checked above, which may belong to
  // data shared with others.
  MSElement *writable = element.GetElementP();
  if (!writable)
    return false;
  writable->SetNotDisplayed(true);
  return true;
}

} // namespace Vesk
