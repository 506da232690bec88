//===- DGNPropertyUtilCollect.h - An element's properties -----------------===//
//
// CollectElementProperties is the one entry through which the walks and the
// geometry makers ask for the properties of an element, under the owning
// object's id as \p prefix. Three sources are read, always in this order:
//
//   1. its EC instances (DGNPropertyUtilEC.h): with the default search, an
//      "Element ID" single first, then tables per instance and group;
//   2. its XML fragments (DGNPropertyUtilXml.h): per fragment the singles
//      "AppID" and "AppType" and a table of its attributes;
//   3. the linkages the host asked for (DGNPropertyUtilLinkages.h): one
//      Base64 single each.
//
// A handle without an element, or an element with id 0, has no properties,
// not even "Element ID". The caller takes the new objects and attaches each
// in list order with the two steps of DGNPropertyUtilAttach.h; nothing here
// keeps them, and nothing is reported or thrown for bad data.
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
