//===- DGNObjectBuilderMergeFlush.cpp - Merge groups become objects -------===//
//
// At the end of a part or assembly walk every merge group becomes objects, in
// two passes over the groups in key order: first the closed groups that make
// polygon meshes (in 2D only those that are also solid-filled), then every
// other group as a curve, point or point cloud. So the merged meshes of a
// walk come before its merged curves, points and point clouds. The groups
// are emptied afterwards.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNObjectBuilder.h"

#include "geometry/DGNGeometryUtilMergeGroups.h"
#include "geometry/DGNGeometryUtilUnits.h"
#include "geometry/DGNMeshBuilder.h"
#include "model/DGNObjectDisplayPriority.h"

#include "vesk/api/interfaces/IGeometry.h"

#include "DgnPlatform/DgnModel.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

bool becomesMesh(const CurveGroupKey &key, bool treatedAs2d) {
  return key.closed && (!treatedAs2d || key.solidFilled);
}

bool elementIs3d(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model && model->Is3d();
}

void buildMesh(WalkContext &context, GeometryInfo *info,
               const CurveGroupKey &key, CurveGroup &group,
               const Transform *parentTransform, GeometryList &out) {
  DGNMeshBuilder builder(&key, &group);
  ObjectList made;
  builder.Build(info, *context.levelMembers, *context.pendingSymbology,
                *context.pendingStyleSets, parentTransform, made);
  for (IObject *object : made)
    if (auto *geometry = dynamic_cast<IGeometry *>(object))
      out.push_back(geometry);
}

} // namespace

void DGNObjectBuilder::FlushMergeGroups(WalkContext *context,
                                        GeometryInfo *info,
                                        const Transform *parentTransform,
                                        GeometryList &out) {
  if (!context)
    return;
  if (info) {
    const bool needsTransform = DGNGeometryUtil::NeedsTransform(
        parentTransform, info->inSharedCell, elementIs3d(info->element), false);
    const bool treatedAs2d = CurrentModelTreatedAs2d();
    for (auto &[key, group] : context->curveGroups)
      if (becomesMesh(key, treatedAs2d))
        buildMesh(*context, info, key, group, parentTransform, out);
    for (auto &[key, group] : context->curveGroups)
      if (!becomesMesh(key, treatedAs2d))
        DGNGeometryUtil::CreateCurveGroupObjects(
            info, key, group, needsTransform, parentTransform,
            *context->levelMembers, out, *context->pendingStyleSets);
  }
  context->curveGroups.clear();
}

} // namespace Vesk
