//===- DGNElementHeader.cpp - Bounds-checked reads of element headers -----===//

#include "model/DGNElementHeader.h"

#include <cstddef>
#include <cstring>

using Bentley::DgnPlatform::ElementHandle;

namespace Vesk {

namespace {

constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kFlagsOffset = 2;
constexpr std::size_t kLevelOffset = 12;
constexpr std::size_t kPriorityOffset = 36;
constexpr std::size_t kDisplayFlagsOffset = 40;
constexpr std::size_t kRangeOffset = 56;

/// The element's bytes and their number, or null.
const unsigned char *elementBytes(const ElementHandle &element,
                                  std::size_t &size) {
  const standin::ElementData *data = element.GetData();
  if (!data)
    return nullptr;
  size = data->bytes.size();
  return data->bytes.data();
}

template <class T>
bool readAt(const ElementHandle &element, std::size_t offset, T &out) {
  std::size_t size = 0;
  const unsigned char *bytes = elementBytes(element, size);
  if (!bytes || size < offset + sizeof(T))
    return false;
  std::memcpy(&out, bytes + offset, sizeof(T));
  return true;
}

} // namespace

bool DGNElementHeader::HasData(const ElementHandle &element) {
  return element.GetData() != nullptr;
}

bool DGNElementHeader::ReadType(const ElementHandle &element,
                                std::uint16_t &out) {
  return readAt(element, kTypeOffset, out);
}

bool DGNElementHeader::ReadFlagsWord(const ElementHandle &element,
                                     std::uint16_t &out) {
  return readAt(element, kFlagsOffset, out);
}

bool DGNElementHeader::ReadLevel(const ElementHandle &element,
                                 std::uint32_t &out) {
  return readAt(element, kLevelOffset, out);
}

bool DGNElementHeader::ReadDisplayPriority(const ElementHandle &element,
                                           std::int32_t &out) {
  return readAt(element, kPriorityOffset, out);
}

bool DGNElementHeader::ReadDisplayFlags(const ElementHandle &element,
                                        std::uint8_t &out) {
  return readAt(element, kDisplayFlagsOffset, out);
}

bool DGNElementHeader::ReadStoredRange(const ElementHandle &element,
                                       std::array<std::int64_t, 6> &out) {
  std::int64_t values[6];
  if (!readAt(element, kRangeOffset, values))
    return false;
  for (std::size_t i = 0; i < 6; ++i)
    out[i] = values[i];
  return true;
}

bool DGNElementHeader::IsGraphic(const ElementHandle &element) {
  std::uint16_t flags = 0;
  return ReadFlagsWord(element, flags) && (flags & kGraphicFlag) != 0;
}

bool DGNElementHeader::SetNotDisplayed(ElementHandle &element) {
  std::size_t size = 0;
  if (!elementBytes(element, size) || size <= kDisplayFlagsOffset)
    return false;
  Bentley::DgnPlatform::MSElement *writable = element.GetElementP();
  if (!writable)
    return false;
  writable->Bytes()[kDisplayFlagsOffset] |= kNotDisplayedFlag;
  return true;
}

} // namespace Vesk
