//===- GeometryInfo.cpp - What a walk tells element conversion ------------===//

#include "model/GeometryInfo.h"

#include "model/DGNUtil.h"
#include "model/DGNUtilLevels.h"

namespace Vesk {

GeometryIdStrategy::~GeometryIdStrategy() = default;

GeometryInfo::GeometryInfo(const GeometryInfo &other)
    : GeometryIdStrategy(other), inSharedCell(other.inSharedCell),
      canConvertToCurveVector(other.canConvertToCurveVector),
      levelOverriddenByCell(other.levelOverriddenByCell),
      defaultLevelVisible(other.defaultLevelVisible),
      attachment(other.attachment), componentId(other.componentId),
      geometryId(other.geometryId), element(other.element),
      unitInfo(other.unitInfo), displayLengthUnit(other.displayLengthUnit),
      elementVisible(true), subElementId(other.subElementId),
      subIndex(other.subIndex) {}

GeometryInfo::~GeometryInfo() = default;

void GeometryInfo::BeginElement(
    const Bentley::DgnPlatform::ElementHandle &handle) {
  element = handle;
  elementVisible = DGNUtil::IsGraphicAndDisplayed(handle);
  canConvertToCurveVector = false;
  geometryId.Clear();
}

namespace {

/// A handle to a stored element, whose data (and so its description) is
/// the element's own for the whole run.
bool isStored(const Bentley::DgnPlatform::ElementHandle &handle) {
  return handle.IsPersistent() && handle.GetElementDescrCP() == nullptr;
}

} // namespace

const UTF16String &GeometryInfo::ElementDescription() const {
  if (isStored(element) && isStored(describedElement) &&
      describedElement.GetElementRef() == element.GetElementRef())
    return description;
  description = UTF16String();
  DGNUtil::GetHandlerDescription(element, description);
  describedElement =
      isStored(element) ? element : Bentley::DgnPlatform::ElementHandle();
  return description;
}

} // namespace Vesk
