//===- KernelTestBuffers.cpp - Makers of kernel buffers ------------------===//

#include "vesk/testkit/KernelTestBuffers.h"

#include "vesk/parasolid_bridge/KernelBodyBuffer.h"

namespace Vesk {
namespace KernelTestBuffers {

// Makes kernel buffers for tests: well-formed ones through KernelBodyBuffer::Encode, and damaged
// ones by cutting or patching a well-formed one. MakeSolids and MakeDamaged both go through
// MakeBuffer, so they follow the encoder's layout. AllDamages, DamageName and MakeDamaged each
// list the kinds of damage, so a new kind has to be added to all three.
std::string MakeBuffer(const std::vector<TestBody> &bodies) {
  std::vector<KernelBodyBuffer::BodyDescription> descriptions;
  descriptions.reserve(bodies.size());
  for (const TestBody &body : bodies)
    descriptions.push_back(
        {static_cast<std::uint32_t>(EnumValue(body.geometryType)), body.name});
  return KernelBodyBuffer::Encode(descriptions);
}

// Names are numbered from 1: a count of 3 with prefix "b" gives b1, b2 and b3. A count of 0
// encodes an empty list.
std::string MakeSolids(std::size_t count, const std::string &prefix) {
  std::vector<TestBody> bodies;
  for (std::size_t i = 1; i <= count; ++i)
    bodies.push_back(
        {ProducerGeometryTypeEnum::Solid, prefix + std::to_string(i)});
  return MakeBuffer(bodies);
}

std::vector<Damage> AllDamages() {
  return {Damage::Empty,         Damage::ShortHeader,   Damage::BadMagic,
          Damage::TruncatedBody, Damage::TruncatedName, Damage::TrailingBytes,
          Damage::HugeCount};
}

const char *DamageName(Damage damage) {
  switch (damage) {
  case Damage::Empty:
    return "Empty";
  case Damage::ShortHeader:
    return "ShortHeader";
  case Damage::BadMagic:
    return "BadMagic";
  case Damage::TruncatedBody:
    return "TruncatedBody";
  case Damage::TruncatedName:
    return "TruncatedName";
  case Damage::TrailingBytes:
    return "TrailingBytes";
  case Damage::HugeCount:
    return "HugeCount";
  }
  // Reached only by a value outside the listed kinds. As the switch has no default label,
  // compilers can warn when a new enumerator lacks a case.
  return "Unknown";
}

std::string MakeDamaged(Damage damage) {
  const std::string good =
      MakeBuffer({{ProducerGeometryTypeEnum::Solid, "first"},
                  {ProducerGeometryTypeEnum::Sheet, "second"}});
  switch (damage) {
  case Damage::Empty:
    return std::string();
  case Damage::ShortHeader:
    // One byte less than a full header, the longest input that is still too short.
    return good.substr(0, KernelBodyBuffer::kHeaderSize - 1);
  case Damage::BadMagic:
    // Swaps the first four bytes and keeps the rest, so the length stays right and only the start
    // is wrong.
    return "XKB1" + good.substr(4);
  case Damage::TruncatedBody:
    // The header, the whole first body and half the fixed part of the second.
    return good.substr(0, KernelBodyBuffer::kHeaderSize +
                              KernelBodyBuffer::kBodyFixedSize +
                              std::string("first").size() + 4);
  case Damage::TruncatedName:
    // Only two bytes are missing, so the header and the first body are still whole.
    return good.substr(0, good.size() - 2);
  case Damage::TrailingBytes:
    return good + "xyz";
  case Damage::HugeCount: {
    std::string bad = good;
    // With all four bytes 0xFF, an unsigned 32-bit count reads 4294967295 in either byte order,
    // while the buffer still holds two bodies.
    bad[4] = bad[5] = bad[6] = bad[7] = static_cast<char>(0xFF);
    return bad;
  }
  }
  return std::string();
}

} // namespace KernelTestBuffers
} // namespace Vesk
