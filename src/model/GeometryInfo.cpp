//===- GeometryInfo.cpp - What a walk tells element conversion ------------===//

#include "model/GeometryInfo.h"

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

} // namespace Vesk
