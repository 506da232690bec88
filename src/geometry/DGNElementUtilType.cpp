//===- DGNElementUtilType.cpp - The type number of an element -------------===//

#include "geometry/DGNElementUtilType.h"

#include "model/DGNElementHeader.h"

namespace Vesk {

std::uint16_t DGNElementUtil::ElementType(
    const Bentley::DgnPlatform::ElementHandle &element) {
  std::uint16_t type = 0;
  return DGNElementHeader::ReadType(element, type) ? type : 0;
}

} // namespace Vesk
