//===- DGNElementUtil.cpp - What kind of element an element is ------------===//

#include "geometry/DGNElementUtil.h"

#include "model/DGNUtil.h"

#include "DgnPlatform/Handler.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

bool DGNElementUtil::IsLabelCell(const ElementHandle &element) {
  if (!dynamic_cast<ICellQuery *>(element.GetHandler()))
    return false;
  UTF16String description;
  DGNUtil::GetHandlerDescription(element, description);
  return description.Compare(UTF16String("Label")) == 0;
}

} // namespace Vesk
