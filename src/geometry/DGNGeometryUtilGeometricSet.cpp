//===- DGNGeometryUtilGeometricSet.cpp - The set of an extended element ---===//

#include "geometry/DGNGeometryUtilCreators.h"

#include "geometry/DGNElementUtilType.h"
#include "geometry/DGNGeometricSet.h"
#include "model/DGNAttributeCollector.h"
#include "model/DGNUtilLevels.h"
#include "producer/DGNProducerImpl.h"
#include "properties/DGNPropertyUtilCollect.h"

#include "vesk/api/ObjectCollector.h"


#include <memory>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

DgnFile *elementFile(const ElementHandle &element) {
  DgnModel *model = element.GetDgnModelP();
  return model ? model->GetDgnFileP() : nullptr;
}

} // namespace

void DGNGeometryUtil::CreateGeometricSetObject(
    GeometryInfo *info, LevelMemberMap &levelMembers,
    ContainmentMap &pendingSymbology, PendingStyleMap &pendingStyleSets,
    IObject *&out, const Bentley::Transform *parentTransform,
    std::int64_t displayPriority) {
  if (!info || DGNElementUtil::ElementType(info->element) !=
                   DGNElementUtil::ExtendedElementType)
    return;
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || !producer->Collector())
    return;
  auto set = std::make_unique<DGNGeometricSet>(displayPriority);
  out = nullptr;
  if (!set->LoadChildren(info, parentTransform, levelMembers, pendingSymbology,
                         pendingStyleSets))
    return;
  set->SetDisplayLengthUnit(info->displayLengthUnit);
  const DGNAttributeCollector symbology =
      DGNAttributeCollector::Collect(info->element);
  DGNUtil::AddIdToLevelMap(
      DGNUtil::FirstValidLevel(elementFile(info->element), symbology),
      set->Id(), levelMembers);
  set->SetVisible(DGNUtil::IsGraphicAndDisplayed(info->element));
  for (IProperty *property :
       DGNPropertyUtil::CollectElementProperties(set->Id(), info->element))
    set->AddProperty(property);
  out = set.get();
  producer->Collector()->AddObject(set.release());
}

} // namespace Vesk
