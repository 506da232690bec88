//===- DGNDetachableZephBrep.cpp - A Zeph body with element properties ----===//

#include "geometry/DGNDetachableZephBrep.h"

#include "properties/DGNPropertyUtilAttach.h"

namespace Vesk {

DGNDetachableZephBrep::DGNDetachableZephBrep(
    const UTF8String &objectId, const UTF16String &displayName,
    BODY *kernelBody, ProducerGeometryTypeEnum sourceType)
    : DetachableZephBrep(objectId, displayName, kernelBody, sourceType) {}

DGNDetachableZephBrep::~DGNDetachableZephBrep() = default;

// The brep stores only the id, and the property object itself goes to the database. Both calls are
// needed: without the first, Properties() would not list the id; without the second, the property
// would not be registered.
void DGNDetachableZephBrep::AttachProperty(const IProperty *property) {
  DGNPropertyUtil::AddPropertyIdToSet(property, properties);
  DGNPropertyUtil::AddPropertyToDatabase(property);
}

} // namespace Vesk
