//===- DGNMeshBuilderStandIn.cpp - No polygon meshes yet ------------------===//
//
// Stand-in for the mesh builder's Build: no mesh is made. In curve mode the
// element takes the way of a mesh that could not be made: a curve (with
// skipFill) in a model treated as 2D, nothing in 3D. The mesh builder
// replaces this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNMeshBuilder.h"

#include "geometry/DGNCurveBuilder.h"
#include "model/DGNObjectDisplayPriority.h"

namespace Vesk {

void DGNMeshBuilder::Build(GeometryInfo *info, LevelMemberMap &levelMembers,
                           ContainmentMap &pendingSymbology,
                           PendingStyleMap &pendingStyleSets,
                           const Bentley::Transform *parentTransform,
                           ObjectList &out) {
  if (!IsCurveMode() || !CurrentModelTreatedAs2d())
    return;
  std::unique_ptr<DGNCurveBuilder> fallback =
      DGNCurveBuilder::Create(curves, true);
  fallback->Build(info, levelMembers, pendingSymbology, pendingStyleSets,
                  parentTransform, out);
}

} // namespace Vesk
