//===- DGNGeometricSetBuilder.h - Extended elements -----------------------===//
//
// An extended element (type 106) becomes one geometric set: its display
// priority is the element's with the builder's order number as draw order
// (0 when the element has none), and DGNGeometryUtil::
// CreateGeometricSetObject makes the set with it.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRICSETBUILDER_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRICSETBUILDER_H

#include "geometry/DGNObjectBuilder.h"

namespace Vesk {

class DGNGeometricSetBuilder : public DGNObjectBuilder {
public:
  explicit DGNGeometricSetBuilder(std::uint32_t orderNumber)
      : DGNObjectBuilder(orderNumber) {}

  void Build(GeometryInfo *info, LevelMemberMap &levelMembers,
             ContainmentMap &pendingSymbology,
             PendingStyleMap &pendingStyleSets,
             const Bentley::Transform *parentTransform,
             ObjectList &out) override;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRICSETBUILDER_H
