//===- DGNObjectBuilderMergeFlushStandIn.cpp - No merge groups to flush ---===//
//
// Stand-in for DGNObjectBuilder::FlushMergeGroups: with merging off no
// element joins a group, so the flush makes nothing; it still empties the
// groups, as the flush always does. The merge groups replace this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNObjectBuilder.h"

namespace Vesk {

void DGNObjectBuilder::FlushMergeGroups(WalkContext *context, GeometryInfo *,
                                        const Bentley::Transform *,
                                        GeometryList &) {
  if (context)
    context->curveGroups.clear();
}

} // namespace Vesk
