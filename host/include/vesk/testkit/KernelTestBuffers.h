//===- vesk/testkit/KernelTestBuffers.h - Makers of kernel buffers -------===//
//
// Byte buffers in the kernel stand-ins' body format (see
// vesk/parasolid_bridge/KernelBodyBuffer.h), for tests and for fixtures that
// put solids into design files: well-formed buffers of chosen bodies, and
// damaged ones of every kind the decoder refuses.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_KERNELTESTBUFFERS_H
#define VESK_TESTKIT_KERNELTESTBUFFERS_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Vesk {
namespace KernelTestBuffers {

struct TestBody {
  ProducerGeometryTypeEnum geometryType = ProducerGeometryTypeEnum::Solid;
  std::string name;
};

/// A buffer holding \p bodies, in order.
VESK_HOST_TESTKIT_EXPORT std::string
MakeBuffer(const std::vector<TestBody> &bodies);

/// A buffer of \p count solids named "<prefix>1", "<prefix>2", ...
VESK_HOST_TESTKIT_EXPORT std::string
MakeSolids(std::size_t count, const std::string &prefix = "body");

/// The ways a buffer can be damaged.
enum class Damage {
  Empty,         ///< no bytes at all
  ShortHeader,   ///< fewer bytes than the header
  BadMagic,      ///< a header that does not start with "VKB1"
  TruncatedBody, ///< ends inside the fixed part of a body
  TruncatedName, ///< ends inside a body's name
  TrailingBytes, ///< bytes after the last body
  HugeCount,     ///< a body count far beyond what the bytes hold
};

/// All kinds of damage, for table-driven tests.
VESK_HOST_TESTKIT_EXPORT std::vector<Damage> AllDamages();

/// A short name of \p damage ("Empty", "BadMagic", ...).
VESK_HOST_TESTKIT_EXPORT const char *DamageName(Damage damage);

/// A buffer damaged as \p damage says; a decoder must refuse it.
VESK_HOST_TESTKIT_EXPORT std::string MakeDamaged(Damage damage);

} // namespace KernelTestBuffers
} // namespace Vesk

#endif // VESK_TESTKIT_KERNELTESTBUFFERS_H
