//===- LinkageRecord.h - A view of one linkage of an element --------------===//
//
// A linkage starts with two 16-bit words; its data begins 4 bytes after the
// start. The first word holds the size and four flags:
//
//   bits 0-7   mantissa m        bit 12  user-data linkage: the second word
//   bits 8-11  exponent e                is its primary id
//   bit 14     exponent form     bits 13, 15  flags no step reads
//
// and the size of the data follows from it alone: 8 bytes without bit 12;
// with bit 12, m * 2^(e+1) bytes in the exponent form, else (m + 1) * 2.
//
// The size comes from the file, so it may claim more than the element
// holds. A record therefore also knows where the element's data ends, and
// ReadableSize is the part of the data that lies inside the element: the
// Base64 text of a linkage never reads past its element.
//
// A record owns nothing: its pointers point into the element's data, which
// the caller's ElementHandle keeps alive. The primary id and the size are
// worked out on first use and kept (a size of 0 is worked out again, with
// the same answer).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_LINKAGERECORD_H
#define VESK_DGN_PROPERTIES_LINKAGERECORD_H

#include <cstddef>
#include <cstdint>

namespace Vesk {

class LinkageRecord {
public:
  static constexpr std::uint16_t UserDataBit = 0x1000;
  static constexpr std::uint16_t ExponentFormBit = 0x4000;

  /// A record of the linkage at \p header with its data at \p data, in an
  /// element whose data ends at \p end (null: nothing of it is readable).
  LinkageRecord(const void *linkage, const std::uint8_t *linkageData,
                const std::uint8_t *elementEnd)
      : header(static_cast<const std::uint8_t *>(linkage)), data(linkageData),
        end(elementEnd) {}

  /// The second word when bit 12 of the first is set, else 0.
  std::uint16_t PrimaryId();
  /// The size of the data as the first word gives it.
  std::uint32_t ByteSize();
  /// ByteSize, cut to the bytes between Data and the element's end.
  std::size_t ReadableSize();
  const std::uint8_t *Data() const { return data; }
  bool IsValid() const { return header != nullptr && data != nullptr; }

  bool IsUserData() const { return (FirstWord() & UserDataBit) != 0; }
  bool IsModified() const { return (FirstWord() & 0x2000) != 0; }
  bool IsExponentForm() const { return (FirstWord() & ExponentFormBit) != 0; }
  bool IsInfo() const { return (FirstWord() & 0x8000) != 0; }

private:
  std::uint16_t Word(std::size_t index) const;
  std::uint16_t FirstWord() const { return Word(0); }

  const std::uint8_t *header;
  std::uint16_t primaryId = 0;
  std::uint32_t byteSize = 0;
  const std::uint8_t *data;
  const std::uint8_t *end;
};

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_LINKAGERECORD_H
