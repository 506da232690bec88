//===- DGNPropertyUtilCollect.cpp - An element's properties ---------------===//

#include "properties/DGNPropertyUtilCollect.h"

#include "properties/DGNPropertyUtilEC.h"
#include "properties/DGNPropertyUtilLinkages.h"
#include "properties/DGNPropertyUtilXml.h"

namespace Vesk {

// Gathers an element's properties from three readers into one list, whose order is the order of
// the reader calls.
std::vector<IProperty *> DGNPropertyUtil::CollectElementProperties(
    const UTF8String &prefix,
    const Bentley::DgnPlatform::ElementHandle &element) {
  std::vector<IProperty *> out;
  if (!element.IsValid() || element.GetElementId() == 0)
    return out;
  // Assigning is enough while the list is empty; the later sources must append, or these entries
  // would be lost.
  out = CollectECInstances(prefix, element);
  for (IProperty *property : CollectXmlFragments(prefix, element))
    out.push_back(property);
  CollectLinkageProperties(prefix, element, out);
  return out;
}

} // namespace Vesk
