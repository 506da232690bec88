/*
 * Makes one element of an encoded file inconsistent by patching its bytes in place, using the
 * locations recorded at encoding time to find it. ApplyDamage either overwrites a header word or
 * cuts the byte vector short, and hands the count and linkage kinds to helpers that first look up
 * the field to change. The recorded locations are not updated, so after a truncation they describe
 * the file as it was before.
 */
#include "DgnV7/Damage.h"

#include "DgnV7/Element.h"
#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"

namespace DgnV7 {

namespace {

std::uint16_t WordAt(const EncodedFile& file, std::size_t at) {
  return ReadUInt16(file.bytes.data() + at);
}

void SetWord(EncodedFile& file, std::size_t at, std::uint16_t value) {
  WriteUInt16(file.bytes.data() + at, value);
}

// Offset of the count field that sizes the element's variable part, or 0.
std::size_t CountFieldOffset(const EncodedFile& file,
                             const ElementLocation& at) {
  namespace T = ElementType;
  switch (at.type) {
  case T::kLineString:
  case T::kShape:
  case T::kCurve:
  case T::kBsplinePole:
  case T::kPointString:
    return Layout::PointList::kCount;
  case T::kBsplineBoundary:
    return Layout::BsplineBoundary::kCount;
  case T::kText: {
    // The dimension flag is read from the file header element, which starts at byte 0, because the
    // count sits at a different offset in 2D and 3D text.
    bool is3d = (file.bytes[Layout::FileHeader::kDimensionFlags] & 0x40) != 0;
    return Layout::Text::CharacterCountAt(is3d);
  }
  case T::kGroupData:
  case T::kApplication: {
    namespace R = Layout::ReferenceAttachment;
    // An element of these types that ends before the clip points has no count to change and yields
    // 0.
    return at.size >= R::kClipPoints ? R::kClipPointCount : 0;
  }
  default:
    return 0;
  }
}

bool MakeCountTooLarge(EncodedFile& file, const ElementLocation& at) {
  std::size_t field = CountFieldOffset(file, at);
  // The start of an element is taken by its header, so 0 can stand for "no count field".
  if (field == 0)
    return false;
  // Text keeps its count in a single byte; writing a word would also change the byte after it.
  if (at.type == ElementType::kText) {
    file.bytes[at.offset + field] = 0xFF;
  } else {
    SetWord(file, at.offset + field, 0xFFFF);
  }
  return true;
}

bool MakeLinkagePastEnd(EncodedFile& file, const ElementLocation& at) {
  namespace D = Layout::DisplayHeader;
  std::uint16_t properties = WordAt(file, at.offset + D::kProperties);
  if (!(properties & Property::kAttributes))
    return false;
  // The index counts words from a fixed base inside the element, so it is doubled to get bytes.
  std::size_t linkage =
      at.offset + D::kAttributeIndexBase +
      2 * std::size_t{WordAt(file, at.offset + D::kAttributeIndex)};
  std::size_t end = at.offset + at.size;
  if (linkage >= end)
    return false;
  // Walk to the last linkage and make it a user linkage one word longer than
  // the element has room for.
  while (true) {
    std::uint16_t header = WordAt(file, linkage);
    // The low byte of a user linkage counts the words after its header word: 3 means 2 * 3 + 2 = 8
    // bytes. Other linkages have one fixed size.
    std::size_t size = (header & kUserDataLinkageBit)
                           ? 2 * (header & 0xFFu) + 2
                           : Layout::Linkage::kDmrsSize;
    if (linkage + size >= end) {
      // Storing the full word count, header included, overstates the length by one word: with 8
      // bytes left, 4 is stored and reads as 10 bytes. The field has 8 bits, so more than 255
      // words cannot be expressed.
      std::size_t wordsLeft = (end - linkage) / 2; // the header word included
      if (wordsLeft > 0xFF)
        return false;
      SetWord(file, linkage,
              static_cast<std::uint16_t>(kUserDataLinkageBit | wordsLeft));
      return true;
    }
    linkage += size;
  }
}

} // namespace

const char* ToString(DamageKind kind) {
  switch (kind) {
  case DamageKind::kLengthPastEnd:
    return "length past end";
  case DamageKind::kTruncatedInside:
    return "truncated inside";
  case DamageKind::kTruncatedInHeaderWord:
    return "truncated in header word";
  case DamageKind::kShorterThanHeader:
    return "shorter than header";
  case DamageKind::kShorterThanDisplayHeader:
    return "shorter than display header";
  case DamageKind::kComponentsPastEnd:
    return "components past end";
  case DamageKind::kComponentPastHeader:
    return "component past header";
  case DamageKind::kTotalShorterThanHeader:
    return "total shorter than header";
  case DamageKind::kCountTooLarge:
    return "count too large";
  case DamageKind::kAttributeIndexOutside:
    return "attribute index outside";
  case DamageKind::kLinkagePastEnd:
    return "linkage past end";
  }
  return "unknown damage";
}

bool ApplyDamage(EncodedFile& file, DamageKind kind,
                 std::size_t locationIndex) {
  if (locationIndex >= file.locations.size())
    return false;
  namespace H = Layout::Header;
  namespace C = Layout::ComplexHeader;
  namespace D = Layout::DisplayHeader;
  const ElementLocation at = file.locations[locationIndex];
  bool isBspline = at.type == ElementType::kBsplineCurveHeader ||
                   at.type == ElementType::kBsplineSurfaceHeader;
  switch (kind) {
  case DamageKind::kLengthPastEnd: {
    // Words-to-follow leaves out the first 4 bytes of the element. With 100 bytes left, 50 is
    // stored and reads as 104.
    std::size_t words =
        (file.bytes.size() - at.offset) / 2; // 4 bytes more than left
    if (words > 0xFFFF)
      return false;
    SetWord(file, at.offset + H::kWords, static_cast<std::uint16_t>(words));
    return true;
  }
  case DamageKind::kTruncatedInside:
    file.bytes.resize(at.offset + at.size / 2);
    return true;
  case DamageKind::kTruncatedInHeaderWord:
    file.bytes.resize(at.offset + H::kWords);
    return true;
  case DamageKind::kShorterThanHeader:
    SetWord(file, at.offset + H::kWords, 10); // 24 bytes
    return true;
  case DamageKind::kShorterThanDisplayHeader:
    if (!TypeHasDisplayHeader(at.type))
      return false;
    // Long enough for the 28-byte basic header but not for the 36 bytes that include the display
    // header.
    SetWord(file, at.offset + H::kWords, 14); // 32 bytes
    return true;
  case DamageKind::kComponentsPastEnd: {
    if (!TypeIsComplexHeader(at.type))
      return false;
    std::size_t base = at.offset + (isBspline ? C::kBsplineTotalWordsBase
                                              : C::kTotalWordsBase);
    // Counted from the end of the total length field: 100 bytes after it give 52 words, or 104
    // bytes. Only the 16-bit form can be too narrow for this.
    std::size_t words = (file.bytes.size() - base) / 2 + 2;
    if (isBspline) {
      WriteInt32Middle(file.bytes.data() + at.offset + C::kTotalWords,
                       static_cast<std::int32_t>(words));
    } else {
      if (words > 0xFFFF)
        return false;
      SetWord(file, at.offset + C::kTotalWords,
              static_cast<std::uint16_t>(words));
    }
    return true;
  }
  case DamageKind::kComponentPastHeader: {
    // Needs a component without components of its own: a top-level element has no parent to
    // overrun, and a nested header's own length does not cover its span.
    if (at.depth == 0 || at.size != at.spanSize)
      return false;
    std::size_t parentEnd = 0;
    // A header is listed before its components, so the nearest earlier entry one level up is the
    // parent.
    for (std::size_t i = locationIndex; i-- > 0;) {
      if (file.locations[i].depth == at.depth - 1) {
        parentEnd = file.locations[i].offset + file.locations[i].spanSize;
        break;
      }
    }
    std::size_t words =
        (parentEnd - at.offset) / 2; // ends 4 bytes past the parent
    SetWord(file, at.offset + H::kWords, static_cast<std::uint16_t>(words));
    return true;
  }
  case DamageKind::kTotalShorterThanHeader:
    if (!TypeIsComplexHeader(at.type))
      return false;
    if (isBspline) {
      WriteInt32Middle(file.bytes.data() + at.offset + C::kTotalWords, 0);
    } else {
      SetWord(file, at.offset + C::kTotalWords, 0);
    }
    return true;
  case DamageKind::kCountTooLarge:
    return MakeCountTooLarge(file, at);
  case DamageKind::kAttributeIndexOutside: {
    if (!TypeHasDisplayHeader(at.type))
      return false;
    SetWord(file, at.offset + D::kAttributeIndex,
            static_cast<std::uint16_t>(at.size / 2)); // 32 bytes past
    // The attribute bit is set as well, so that the index matters even in an element written
    // without linkages.
    SetWord(
        file, at.offset + D::kProperties,
        static_cast<std::uint16_t>(WordAt(file, at.offset + D::kProperties) |
                                   Property::kAttributes));
    return true;
  }
  case DamageKind::kLinkagePastEnd:
    return MakeLinkagePastEnd(file, at);
  }
  return false;
}

} // namespace DgnV7
