//===- DGNAnnotationBuilder.h - Annotation elements -----------------------===//
//
// Annotation elements (text, dimensions, label cells, patterned fills,
// callouts) become one annotation callout each, made by
// DGNAnnotationCallout::Create with the builder's order number, the record,
// the three maps and the parent transform.
//
// The callouts are not built yet: DGNAnnotationBuilderStandIn.cpp makes
// nothing, so annotation elements take their order number and produce no
// object for now.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNANNOTATIONBUILDER_H
#define VESK_DGN_GEOMETRY_DGNANNOTATIONBUILDER_H

#include "geometry/DGNObjectBuilder.h"

namespace Vesk {

class DGNAnnotationBuilder : public DGNObjectBuilder {
public:
  explicit DGNAnnotationBuilder(std::uint32_t orderNumber)
      : DGNObjectBuilder(orderNumber) {}

  void Build(GeometryInfo *info, LevelMemberMap &levelMembers,
             ContainmentMap &pendingSymbology,
             PendingStyleMap &pendingStyleSets,
             const Bentley::Transform *parentTransform,
             ObjectList &out) override;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNANNOTATIONBUILDER_H
