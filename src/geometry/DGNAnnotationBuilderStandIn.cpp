//===- DGNAnnotationBuilderStandIn.cpp - No annotation callouts yet -------===//
//
// Stand-in for the annotation builder's Build: no callout is made. The
// annotation callouts replace this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNAnnotationBuilder.h"

namespace Vesk {

void DGNAnnotationBuilder::Build(GeometryInfo *, LevelMemberMap &,
                                 ContainmentMap &, PendingStyleMap &,
                                 const Bentley::Transform *, ObjectList &) {}

} // namespace Vesk
