//===- DGNDetachableZephBrep.h - A Zeph body with element properties ------===//
//
// The host's detachable Zeph brep, with the property ids of the element it
// was made from. Every other answer (id, label, tolerances, SrcGeomType,
// styles, transform, visibility, detaching the body) is the host's.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNDETACHABLEZEPHBREP_H
#define VESK_DGN_GEOMETRY_DGNDETACHABLEZEPHBREP_H

#include "vesk/api/IdSet.h"
#include "vesk/zeph/DetachableZephBrep.h"

namespace Vesk {

class IProperty;

class DGNDetachableZephBrep : public DetachableZephBrep {
public:
  DGNDetachableZephBrep(const UTF8String &objectId,
                        const UTF16String &displayName, BODY *kernelBody,
                        ProducerGeometryTypeEnum sourceType);
  ~DGNDetachableZephBrep() override;

  /// Adds the property's id to the brep's set and the property to the
  /// universe's property database.
  void AttachProperty(const IProperty *property);

  const IdSet &Properties() const override { return properties; }

private:
  IdSet properties;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNDETACHABLEZEPHBREP_H
