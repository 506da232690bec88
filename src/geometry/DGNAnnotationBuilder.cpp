//===- DGNAnnotationBuilder.cpp - Annotation elements ---------------------===//

#include "geometry/DGNAnnotationBuilder.h"

#include "geometry/DGNAnnotationCallout.h"

namespace Vesk {

// Passes the record, the three maps and the parent transform on to DGNAnnotationCallout::Create,
// and adds at most one object to the list per call.
void DGNAnnotationBuilder::Build(GeometryInfo *info,
                                 LevelMemberMap &levelMembers,
                                 ContainmentMap &pendingSymbology,
                                 PendingStyleMap &pendingStyleSets,
                                 const Bentley::Transform *parentTransform,
                                 ObjectList &out) {
  // Null is an ordinary answer, as for an element the filter leaves out, and adds nothing to the
  // list.
  if (DGNAnnotationCallout *callout = DGNAnnotationCallout::Create(
          order, info, levelMembers, pendingSymbology, pendingStyleSets,
          parentTransform))
    out.push_back(callout);
}

} // namespace Vesk
