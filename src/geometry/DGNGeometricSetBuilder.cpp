//===- DGNGeometricSetBuilder.cpp - Extended elements ---------------------===//

#include "geometry/DGNGeometricSetBuilder.h"

#include "geometry/DGNGeometryUtilCreators.h"
#include "model/DGNUtilLevels.h"

namespace Vesk {

// Reads the element's display priority first, since the set takes it when it is created, then has
// the set made and hands it to the caller's list.
void DGNGeometricSetBuilder::Build(GeometryInfo *info,
                                   LevelMemberMap &levelMembers,
                                   ContainmentMap &pendingSymbology,
                                   PendingStyleMap &pendingStyleSets,
                                   const Bentley::Transform *parentTransform,
                                   ObjectList &out) {
  if (!info)
    return;
  // Preset because the result of GetDisplayPriority is not tested.
  std::int64_t priority = 0;
  DGNUtil::GetDisplayPriority(info->element, priority,
                              static_cast<std::int32_t>(order));
  IObject *set = nullptr;
  DGNGeometryUtil::CreateGeometricSetObject(info, levelMembers,
                                            pendingSymbology, pendingStyleSets,
                                            set, parentTransform, priority);
  // The pointer stays null when no set was made, and the list is then left unchanged.
  if (set)
    out.push_back(set);
}

} // namespace Vesk
