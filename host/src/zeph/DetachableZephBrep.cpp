//===- DetachableZephBrep.cpp - A Zeph brep that lets go -----------------===//

#include "vesk/zeph/DetachableZephBrep.h"

namespace Vesk {

// A brep that can give up its body: DetachZephBody returns it through ReleaseBody and leaves the
// brep empty, so the caller then has to free it.
DetachableZephBrep::DetachableZephBrep(const UTF8String &objectId,
                                       const UTF16String &displayName,
                                       BODY *kernelBody,
                                       ProducerGeometryTypeEnum sourceType)
    : ZephBrep(objectId, displayName, kernelBody, sourceType) {}

DetachableZephBrep::~DetachableZephBrep() = default;

BODY *DetachableZephBrep::DetachZephBody() { return ReleaseBody(); }

} // namespace Vesk
