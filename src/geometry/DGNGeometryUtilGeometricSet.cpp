//===- DGNGeometryUtilGeometricSet.cpp - The set of an extended element ---===//

#include "geometry/DGNGeometryUtilCreators.h"

#include "geometry/DGNElementUtilType.h"
#include "geometry/DGNGeometricSet.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNUtil.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"
#include "properties/DGNPropertyUtilCollect.h"

#include "vesk/api/ObjectCollector.h"

#include <memory>

using namespace Bentley::DgnPlatform;

namespace Vesk {

// Turns an extended element into one set object and registers it last. The set is loaded and given
// its unit, level, visibility and properties while the unique_ptr still owns it, so a failed load
// frees it and the collector never receives a half-filled set.
void DGNGeometryUtil::CreateGeometricSetObject(
    GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    IObject *&out, const Bentley::Transform *parentTransform,
    std::int64_t displayPriority) {
  if (!info || DGNElementUtil::ElementType(info->element) !=
                   DGNElementUtil::ExtendedElementType)
    return;
  ObjectCollector *collector = DGNProducerImpl::CurrentCollector();
  if (!collector)
    return;
  auto set = std::make_unique<DGNGeometricSet>(displayPriority);
  // Cleared before loading, so the caller finds null when the children cannot be loaded.
  out = nullptr;
  if (!set->LoadChildren(info, parentTransform, levelMembers, pendingSymbology,
                         pendingStyleSets))
    return;
  set->SetDisplayLengthUnit(info->displayLengthUnit);
  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(info->element);
  // The set's own id, not the element's, is filed under the level.
  DGNUtil::AddIdToLevelMap(
      DGNUtil::FirstValidLevel(DGNUtil::ElementFile(info->element), symbology),
      set->Id(), levelMembers);
  set->SetVisible(DGNUtil::IsGraphicAndDisplayed(info->element));
  for (IProperty *property :
       DGNPropertyUtil::CollectElementProperties(set->Id(), info->element))
    set->AddProperty(property);
  // The pointer is read before release(), which leaves the unique_ptr empty.
  out = set.get();
  collector->AddObject(set.release());
}

} // namespace Vesk
