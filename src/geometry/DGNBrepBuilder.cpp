//===- DGNBrepBuilder.cpp - Solid bodies ----------------------------------===//

#include "geometry/DGNBrepBuilder.h"

#include "geometry/DGNGeometryUtilBodies.h"

#include "vesk/api/interfaces/IBrep.h"

namespace Vesk {

// Turns the record into solid bodies through DGNGeometryUtil::ConvertBRepElement and appends them
// in the order given; the parent transform is not used.
void DGNBrepBuilder::Build(GeometryInfo *info, LevelMemberMap &levelMembers,
                           ContainmentMap &pendingSymbology,
                           PendingStyleMap &pendingStyleSets,
                           const Bentley::Transform *, ObjectList &out) {
  std::vector<IBrep *> bodies;
  DGNGeometryUtil::ConvertBRepElement(info, levelMembers, pendingSymbology,
                                      pendingStyleSets, bodies);
  // The bodies arrive in a vector of their own type, so each pointer is converted singly as it
  // joins the object list.
  for (IBrep *body : bodies)
    out.push_back(body);
}

} // namespace Vesk
