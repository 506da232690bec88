//===- vesk/zeph/ZephBodyRestoreFromBuffer.h - Bodies from bytes ---------===//
//
// Restores the Zeph bodies that a byte buffer holds. The stand-in kernel
// reads the host's own body format (vesk/parasolid_bridge/KernelBodyBuffer.h):
// each described body becomes one BODY with the body's geometry type and
// name. The restore is all or nothing: a buffer that cannot be decoded gives
// no body at all and says why in ErrorMessage.
//
// Decisions:
// - The flag `requireBodies`: when true, a well-formed buffer that holds no
//   body is a failure too (BodyCount 0 with an ErrorMessage); when false it
//   is an empty success (BodyCount 0, empty ErrorMessage).
// - ErrorMessage is "" after a successful restore.
// - The restore owns the bodies it made until a ZephBrep takes them; the
//   bodies that no brep took die with the restore. A body lives as long as
//   its owner holds it: the restore, then the brep that took it. Either may
//   be destroyed first.
// - The bytes are read once, in the constructor; the buffer is not kept.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_ZEPH_ZEPHBODYRESTOREFROMBUFFER_H
#define VESK_ZEPH_ZEPHBODYRESTOREFROMBUFFER_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"
#include "vesk/zeph/ZephKernel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct ZephRestoreStore;

namespace Vesk {

class VESK_ZEPH_INTERFACE_EXPORT ZephBodyRestoreFromBuffer {
public:
  /// Restores the bodies of the \p size bytes at \p data (null counts as
  /// empty).
  ZephBodyRestoreFromBuffer(const char *data, std::uint64_t size,
                            bool requireBodies);
  ~ZephBodyRestoreFromBuffer();
  ZephBodyRestoreFromBuffer(const ZephBodyRestoreFromBuffer &) = delete;
  ZephBodyRestoreFromBuffer &
  operator=(const ZephBodyRestoreFromBuffer &) = delete;

  /// Number of restored bodies; 0 when the restore failed.
  std::size_t BodyCount() const { return bodies.size(); }
  /// The body at \p index, or null past the end.
  BODY *BodyAt(std::size_t index) const;
  /// Why no body was restored; "" after a successful restore.
  UTF8String ErrorMessage() const { return error; }

private:
  std::vector<BODY *> bodies;
  /// The bodies not yet taken by a brep (shared with those bodies).
  std::shared_ptr<ZephRestoreStore> store;
  UTF8String error;
};

} // namespace Vesk

#endif // VESK_ZEPH_ZEPHBODYRESTOREFROMBUFFER_H
