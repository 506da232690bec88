//===- DGNRenderStylesStandIn.cpp - No render styles yet ------------------===//
//
// Stand-in for the render styles: no element gets a style and none asks for
// a later style pass. The render styles replace this file.
//
//===----------------------------------------------------------------------===//

#include "model/DGNRenderStyles.h"

#include "DgnPlatform/Handler.h"

using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::IAreaFillPropertiesQuery;

namespace Vesk {

IdSet ResolveElementStyleSet(const GeometryInfo *,
                             const DGNAttributeCollector &, ContainmentMap &,
                             bool &pending, bool) {
  pending = false;
  return IdSet();
}

void StoreStyleSet(const UTF8String &, const IdSet &, PendingStyleMap &) {}

bool GetSolidFillColor(ElementHandle element, std::uint32_t &color) {
  const auto *fill =
      dynamic_cast<const IAreaFillPropertiesQuery *>(element.GetHandler());
  Bentley::UInt32 fillColor = 0;
  if (!fill || !fill->GetSolidFill(element, &fillColor))
    return false;
  color = fillColor;
  return true;
}

} // namespace Vesk
