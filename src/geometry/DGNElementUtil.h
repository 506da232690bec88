//===- DGNElementUtil.h - What kind of element an element is --------------===//
//
// The walks and builders recognise a few kinds of element before they convert
// them, from the element's handler: its query interfaces and its description.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNELEMENTUTIL_H
#define VESK_DGN_GEOMETRY_DGNELEMENTUTIL_H

#include "DgnPlatform/ElementHandle.h"

namespace Vesk {

namespace DGNElementUtil {

/// A cell whose description is exactly "Label".
bool IsLabelCell(const Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNElementUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNELEMENTUTIL_H
