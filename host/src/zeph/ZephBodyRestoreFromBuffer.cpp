//===- ZephBodyRestoreFromBuffer.cpp - Bodies from bytes -----------------===//

#include "vesk/zeph/ZephBodyRestoreFromBuffer.h"

#include "ZephEntities.h"
#include "vesk/parasolid_bridge/KernelBodyBuffer.h"

namespace Vesk {

// Decodes a byte buffer into new bodies and owns each one until a brep takes it. A failed decode
// leaves its text in error and creates no body. Each body shares the store, so a brep can strike
// it off there, and the destructor deletes what is still listed.
ZephBodyRestoreFromBuffer::ZephBodyRestoreFromBuffer(const char *data,
                                                     std::uint64_t size,
                                                     bool requireBodies) {
  KernelBodyBuffer::DecodeResult decoded =
      KernelBodyBuffer::Decode(data, static_cast<std::size_t>(size));
  if (!decoded.Ok()) {
    error = "Zeph restore failed: " + decoded.error;
    return;
  }
  if (decoded.bodies.empty()) {
    // Without requireBodies an empty buffer is a success with no bodies and no store.
    if (requireBodies)
      error = "Zeph restore failed: the buffer holds no body.";
    return;
  }
  store = std::make_shared<ZephRestoreStore>();
  bodies.reserve(decoded.bodies.size());
  for (KernelBodyBuffer::BodyDescription &description : decoded.bodies) {
    auto *body = new BODY(
        static_cast<ProducerGeometryTypeEnum>(description.geometryType),
        std::move(description.name));
    body->restoreStore = store;
    store->owned.insert(body);
    bodies.push_back(body);
  }
}

ZephBodyRestoreFromBuffer::~ZephBodyRestoreFromBuffer() {
  if (!store)
    return;
  // Goes by the store, not by bodies, which still lists pointers that breps have taken and may
  // have freed.
  for (BODY *body : store->owned) {
    body->restoreStore.reset();
    delete body;
  }
}

BODY *ZephBodyRestoreFromBuffer::BodyAt(std::size_t index) const {
  return index < bodies.size() ? bodies[index] : nullptr;
}

} // namespace Vesk
