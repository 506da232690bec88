// MSElement: the raw data of one element, as the producer reads it directly.
//
// Every element is a little-endian byte buffer: a fixed header of
// `MSElement::kHeaderSize` (104) bytes, then the linkage area up to the end of
// the element. The system relies on these positions:
//
//   bytes 0-1    UInt16  element type
//   bytes 2-3    UInt16  flags word: 0x1000 graphic element
//   bytes 12-15  UInt32  level id
//   bytes 36-39  Int32   display priority (0x80000000: no priority, counts as 0)
//   byte  40     Byte    display flags: 0x80 not displayed
//   bytes 56-103 6 Int64 stored range: low x, y, z, high x, y, z (storage units)
//
// and the layer adds, at positions of its own choosing:
//
//   bytes 2-3    flags word: 0x0800 component of a complex element or cell
//   bytes 4-7    UInt32  size of the whole element in bytes
//   bytes 8-11   UInt32  start of the linkage area (always 104)
//   bytes 16-23  UInt64  element id
//   bytes 24-27  UInt32  colour (an element colour value, see DgnColorMap.h)
//   bytes 28-31  UInt32  line weight
//   bytes 32-35  Int32   line style
//   byte  41     Byte    element class
//   bytes 42-43  UInt16  reserved (0)
//   bytes 44-47  UInt32  graphic group
//   bytes 48-55  double  transparency, 0 (opaque) to 1
//
// The linkage area is a sequence of linkages, each a two-word header (see
// `LinkageHeader` in ElementHandle.h) followed by its data. The size of a
// linkage's data follows from its first word alone:
//   bit 0x1000 clear: 8 bytes;
//   bits 0x1000 and 0x4000 set: m * 2^(e+1) bytes (m = bits 0-7, e = bits 8-11);
//   bit 0x1000 set, 0x4000 clear: (m + 1) * 2 bytes;
// and the next linkage starts right after the data. The area ends where the
// element does, and earlier at a linkage that cannot be right: a header cut
// off by the element's end, a size of 0 (bits 0x1000 and 0x4000 with m = 0:
// a header that sizes nothing, found in damaged areas, which a walk must not
// take as a linkage), or data that would run past the element's end. A walk
// never reads past the element.
//
// The stored range is valid when low <= high on x and y, and on z too except
// for the pair low z = INT64_MAX, high z = INT64_MIN, which is valid (the range
// of a 2D element).
#pragma once

#include <cstring>

#include "DgnPlatform/DgnPlatform.h"

namespace Bentley {
namespace DgnPlatform {

struct MSElement {
  static constexpr size_t kTypeOffset = 0;
  static constexpr size_t kFlagsOffset = 2;
  static constexpr size_t kSizeOffset = 4;
  static constexpr size_t kLinkageStartOffset = 8;
  static constexpr size_t kLevelOffset = 12;
  static constexpr size_t kElementIdOffset = 16;
  static constexpr size_t kColorOffset = 24;
  static constexpr size_t kWeightOffset = 28;
  static constexpr size_t kStyleOffset = 32;
  static constexpr size_t kPriorityOffset = 36;
  static constexpr size_t kDisplayFlagsOffset = 40;
  static constexpr size_t kClassOffset = 41;
  static constexpr size_t kGraphicGroupOffset = 44;
  static constexpr size_t kTransparencyOffset = 48;
  static constexpr size_t kRangeOffset = 56;
  static constexpr size_t kHeaderSize = 104;

  static constexpr UInt16 kGraphicFlag = 0x1000;
  static constexpr UInt16 kComponentFlag = 0x0800;
  static constexpr Byte kNotDisplayedFlag = 0x80;
  static constexpr Int32 kNoPriority = static_cast<Int32>(0x80000000u);

  /// The header; the linkage area follows in the same allocation.
  Byte header[kHeaderSize];

  const Byte* Bytes() const { return header; }
  Byte* Bytes() { return header; }

  UInt16 GetType() const { return Read<UInt16>(kTypeOffset); }
  UInt16 GetFlagsWord() const { return Read<UInt16>(kFlagsOffset); }
  bool IsGraphic() const { return (GetFlagsWord() & kGraphicFlag) != 0; }
  bool IsComponent() const { return (GetFlagsWord() & kComponentFlag) != 0; }
  UInt32 GetSizeInBytes() const { return Read<UInt32>(kSizeOffset); }
  UInt32 GetLinkageStart() const { return Read<UInt32>(kLinkageStartOffset); }
  LevelId GetLevel() const { return Read<UInt32>(kLevelOffset); }
  ElementId GetElementId() const { return Read<UInt64>(kElementIdOffset); }
  UInt32 GetColor() const { return Read<UInt32>(kColorOffset); }
  UInt32 GetWeight() const { return Read<UInt32>(kWeightOffset); }
  Int32 GetStyle() const { return Read<Int32>(kStyleOffset); }
  Int32 GetDisplayPriority() const { return Read<Int32>(kPriorityOffset); }
  bool IsNotDisplayed() const {
    return (header[kDisplayFlagsOffset] & kNotDisplayedFlag) != 0;
  }
  Byte GetElementClass() const { return header[kClassOffset]; }
  UInt32 GetGraphicGroup() const { return Read<UInt32>(kGraphicGroupOffset); }
  double GetTransparency() const { return Read<double>(kTransparencyOffset); }
  /// Range value i: 0-2 low x, y, z; 3-5 high x, y, z.
  Int64 GetRangeValue(int i) const {
    return Read<Int64>(kRangeOffset + 8 * static_cast<size_t>(i));
  }

  void SetType(UInt16 type) { Write(kTypeOffset, type); }
  void SetFlagsWord(UInt16 flags) { Write(kFlagsOffset, flags); }
  void SetGraphic(bool on) { SetFlag(kGraphicFlag, on); }
  void SetComponent(bool on) { SetFlag(kComponentFlag, on); }
  void SetSizeInBytes(UInt32 size) { Write(kSizeOffset, size); }
  void SetLinkageStart(UInt32 start) { Write(kLinkageStartOffset, start); }
  void SetLevel(LevelId level) { Write(kLevelOffset, level); }
  void SetElementId(ElementId id) { Write(kElementIdOffset, id); }
  void SetColor(UInt32 color) { Write(kColorOffset, color); }
  void SetWeight(UInt32 weight) { Write(kWeightOffset, weight); }
  void SetStyle(Int32 style) { Write(kStyleOffset, style); }
  void SetDisplayPriority(Int32 priority) { Write(kPriorityOffset, priority); }
  void SetNotDisplayed(bool on) {
    header[kDisplayFlagsOffset] = static_cast<Byte>(
        on ? (header[kDisplayFlagsOffset] | kNotDisplayedFlag)
           : (header[kDisplayFlagsOffset] & ~kNotDisplayedFlag));
  }
  void SetElementClass(Byte elementClass) {
    header[kClassOffset] = elementClass;
  }
  void SetGraphicGroup(UInt32 group) { Write(kGraphicGroupOffset, group); }
  void SetTransparency(double transparency) {
    Write(kTransparencyOffset, transparency);
  }
  void SetRangeValue(int i, Int64 value) {
    Write(kRangeOffset + 8 * static_cast<size_t>(i), value);
  }

private:
  // Little-endian reads and writes (the host is little-endian; memcpy keeps
  // them free of alignment and aliasing trouble).
  template <class T> T Read(size_t offset) const {
    T value;
    std::memcpy(&value, header + offset, sizeof(T));
    return value;
  }
  template <class T> void Write(size_t offset, T value) {
    std::memcpy(header + offset, &value, sizeof(T));
  }
  void SetFlag(UInt16 flag, bool on) {
    UInt16 flags = GetFlagsWord();
    SetFlagsWord(static_cast<UInt16>(on ? (flags | flag) : (flags & ~flag)));
  }
};

static_assert(sizeof(MSElement) == MSElement::kHeaderSize,
              "MSElement is exactly its header");

} // namespace DgnPlatform
} // namespace Bentley
