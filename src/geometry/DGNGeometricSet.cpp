//===- DGNGeometricSet.cpp - The objects of one extended element ----------===//

#include "geometry/DGNGeometricSet.h"

#include "model/DGNUtil.h"
#include "model/DGNUtilIds.h"
#include "model/GeometryInfo.h"

#include "vesk/api/StringUtil.h"
#include "vesk/api/interfaces/IGeometry.h"

namespace Vesk {

DGNGeometricSet::DGNGeometricSet(std::int64_t priority) {
  displayPriority = priority;
}

bool DGNGeometricSet::LoadChildren(GeometryInfo *info,
                                   const Bentley::Transform *,
                                   LevelMemberMap &, ContainmentMap &,
                                   PendingStyleMap &) {
  if (!info)
    return false;
  id.Clear();
  DGNUtil::MakeGeometryId(info, id);
  DGNUtil::GetHandlerDescription(info->element, label);
  // The element's graphics are collected here once the element-graphics
  // collector exists; until then the element yields no child.
  return !children.empty();
}

void DGNGeometricSet::AddGeometryChild(const IGeometry *child) {
  if (child)
    AddChild(GeometricSetChildId(child));
}

UTF8String DGNGeometricSet::MeshGeometryId(const UTF8String &setId,
                                           std::size_t index) {
  return setId + "_eem_" + StringUtil::FromSizet(index, "%llu");
}

UTF16String DGNGeometricSet::MeshName(const UTF16String &setLabel,
                                      std::size_t index) {
  return setLabel + UTF16String("_mesh_") +
         UTF16String(StringUtil::FromSizet(index, "%llu"));
}

} // namespace Vesk
