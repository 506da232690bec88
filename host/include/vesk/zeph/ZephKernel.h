//===- vesk/zeph/ZephKernel.h - The Zeph kernel's entity types -----------===//
//
// BODY and ENTITY are the Zeph kernel's own types. To the host and to
// producers they are opaque: they are handled by pointer only and read or
// converted through ZephUtil. Every BODY is an ENTITY.
//
// Ownership: a BODY belongs to the ZephBodyRestoreFromBuffer that made it
// until a ZephBrep takes it; the brep then owns it until it is destroyed or
// the body is detached (DetachableZephBrep::DetachZephBody), after which the
// detaching caller owns it and frees it with ZephUtil::DeleteBody.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_ZEPH_ZEPHKERNEL_H
#define VESK_ZEPH_ZEPHKERNEL_H

struct ENTITY;
struct BODY;

#endif // VESK_ZEPH_ZEPHKERNEL_H
