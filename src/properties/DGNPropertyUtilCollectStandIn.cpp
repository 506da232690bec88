//===- DGNPropertyUtilCollectStandIn.cpp - No element properties yet ------===//
//
// Stand-in for the element-property reader: every element has no
// properties. The reader replaces this file.
//
//===----------------------------------------------------------------------===//

#include "properties/DGNPropertyUtilCollect.h"

namespace Vesk {

std::vector<IProperty *> DGNPropertyUtil::CollectElementProperties(
    const UTF8String &, const Bentley::DgnPlatform::ElementHandle &) {
  return {};
}

} // namespace Vesk
