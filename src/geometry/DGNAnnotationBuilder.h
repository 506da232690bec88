//===- DGNAnnotationBuilder.h - Annotation elements -----------------------===//
//
// Annotation elements (text, dimensions, label cells, patterned fills,
// callouts) become one annotation callout each, made by
// DGNAnnotationCallout::Create with the builder's order number, the record,
// the three maps and the parent transform.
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
