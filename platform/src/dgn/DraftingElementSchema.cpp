/*
 * Converts curves into a new element, taking symbology from an optional template, and assigns the
 * handle only once the conversion has succeeded.
 */
#include "DgnPlatform/DraftingElementSchema.h"

#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatformStandIn/ElementGeometry.h"

namespace Bentley {
namespace DgnPlatform {

BentleyStatus DraftingElementSchema::ToElement(
    EditElementHandle& element, const CurveVector& curves,
    const ElementHandle* templateElement, bool is3d, DgnModelRef* modelRef) {
  const standin::ElementData* templateData =
      templateElement != nullptr ? templateElement->GetData() : nullptr;
  std::shared_ptr<standin::ElementData> data =
      standin::ElementFromCurves(curves, templateData);
  if (data == nullptr)
    return ERROR;
  // Projects along z for a 2D result, so a point (3, 4, 5) becomes (3, 4, 0).
  if (!is3d)
    standin::FlattenElement(*data, Transform::FromIdentity(), DVec3d{0, 0, 1});
  DgnModel* model = modelRef != nullptr ? modelRef->GetDgnModelP() : nullptr;
  element = EditElementHandle(
      ElementHandle(MSElementDescr::Create(data, model), modelRef));
  return SUCCESS;
}

} // namespace DgnPlatform
} // namespace Bentley
