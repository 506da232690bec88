//===- DGNPropertyUtilCollect.h - An element's properties -----------------===//
//
// CollectElementProperties is the one entry through which the walks and the
// geometry makers ask for the properties of an element: its EC instances,
// XML fragments and requested linkages, as property objects whose ids start
// with \p prefix. The caller attaches each in list order with the two steps
// of DGNPropertyUtilAttach.h; it never deletes them.
//
// The element-property reader is not built yet: this declaration is answered
// by DGNPropertyUtilCollectStandIn.cpp, which collects nothing, so no object
// carries element properties for now.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILCOLLECT_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILCOLLECT_H

#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementHandle.h"

#include <vector>

namespace Vesk {

class IProperty;

namespace DGNPropertyUtil {

std::vector<IProperty *>
CollectElementProperties(const UTF8String &prefix,
                         const Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILCOLLECT_H
