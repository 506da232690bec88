// KernelBodyBuffer.h - the byte format of solid bodies in the kernel stand-ins.
//
// No solids kernel ships with the host's stand-in libraries. Both kernel
// bridges (the Parasolid bridge and the Zeph interface) read bodies from one
// small format of the host's own instead of a kernel's native stream:
//
//   offset  size  content
//   0       4     magic "VKB1"
//   4       4     body count n, unsigned 32-bit little-endian
//   8       ...   n body records, each:
//                   4  geometry type, unsigned 32-bit little-endian (the value
//                      of ProducerGeometryTypeEnum: 2 solid, 3 and 4 surface,
//                      5 and 6 curve; any other value is kept as it is)
//                   4  name length L in bytes, unsigned 32-bit little-endian
//                   L  the name, UTF-8, not terminated
//
// Decisions:
// - A buffer must end exactly after its last body; trailing bytes make it
//   undecodable, so that a damaged or truncated buffer is never half-read.
// - A well-formed buffer may hold no body; the bridges then answer no body
//   and say so in their error text.
// - Decoding never reads outside [data, data + size) and never allocates more
//   than the buffer can describe, whatever the count field says.
//
// The format is header-only so that both bridges and the test kit's buffer
// makers share one definition without linking one another.

#ifndef VESK_PARASOLID_BRIDGE_KERNELBODYBUFFER_H
#define VESK_PARASOLID_BRIDGE_KERNELBODYBUFFER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vesk {
namespace KernelBodyBuffer {

inline constexpr char kMagic[4] = {'V', 'K', 'B', '1'};
inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kBodyFixedSize = 8;

/// One body as the buffer describes it.
struct BodyDescription {
  std::uint32_t geometryType = 0;
  std::string name;

  friend bool operator==(const BodyDescription &a, const BodyDescription &b) {
    return a.geometryType == b.geometryType && a.name == b.name;
  }
};

/// What Decode found: the bodies, or an error text (and no bodies).
struct DecodeResult {
  std::vector<BodyDescription> bodies;
  std::string error;

  bool Ok() const { return error.empty(); }
};

namespace detail {

inline void AppendUInt32(std::string &out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// Reads a little-endian 32-bit value at data[offset]; the caller has checked
// that four bytes are there.
inline std::uint32_t ReadUInt32(const char *data, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(
                               data[offset + static_cast<std::size_t>(i)]);
  return value;
}

inline DecodeResult Failure(std::string text) {
  DecodeResult result;
  result.error = std::move(text);
  return result;
}

} // namespace detail

/// Encodes bodies in the format above.
inline std::string Encode(const std::vector<BodyDescription> &bodies) {
  std::string out(kMagic, sizeof(kMagic));
  detail::AppendUInt32(out, static_cast<std::uint32_t>(bodies.size()));
  for (const BodyDescription &body : bodies) {
    detail::AppendUInt32(out, body.geometryType);
    detail::AppendUInt32(out, static_cast<std::uint32_t>(body.name.size()));
    out += body.name;
  }
  return out;
}

/// Decodes `size` bytes at `data`. A null `data` counts as an empty buffer.
inline DecodeResult Decode(const char *data, std::size_t size) {
  if (data == nullptr || size == 0)
    return detail::Failure("Kernel buffer is empty.");
  if (size < kHeaderSize)
    return detail::Failure(
        "Kernel buffer is too short: " + std::to_string(size) +
        " bytes, its header needs " + std::to_string(kHeaderSize) + ".");
  if (std::string(data, sizeof(kMagic)) != std::string(kMagic, sizeof(kMagic)))
    return detail::Failure("Kernel buffer does not start with \"VKB1\".");

  const std::uint32_t count = detail::ReadUInt32(data, 4);
  std::size_t offset = kHeaderSize;
  DecodeResult result;
  // Every body takes at least kBodyFixedSize bytes, which bounds the space
  // worth reserving even when the count field is damaged.
  const std::size_t plausible = (size - offset) / kBodyFixedSize;
  result.bodies.reserve(count < plausible ? count : plausible);

  for (std::uint32_t index = 0; index < count; ++index) {
    const std::string where = " body " + std::to_string(index + 1) + " of " +
                              std::to_string(count) + ".";
    if (size - offset < kBodyFixedSize)
      return detail::Failure("Kernel buffer ends inside" + where);
    BodyDescription body;
    body.geometryType = detail::ReadUInt32(data, offset);
    const std::uint32_t nameLength = detail::ReadUInt32(data, offset + 4);
    offset += kBodyFixedSize;
    if (size - offset < nameLength)
      return detail::Failure("Kernel buffer ends inside the name of" + where);
    body.name.assign(data + offset, nameLength);
    offset += nameLength;
    result.bodies.push_back(std::move(body));
  }
  if (offset != size)
    return detail::Failure("Kernel buffer has " +
                           std::to_string(size - offset) +
                           " bytes after its last body.");
  return result;
}

} // namespace KernelBodyBuffer
} // namespace Vesk

#endif // VESK_PARASOLID_BRIDGE_KERNELBODYBUFFER_H
