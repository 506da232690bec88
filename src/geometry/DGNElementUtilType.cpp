//===- DGNElementUtilType.cpp - The type number of an element -------------===//

#include "geometry/DGNElementUtilType.h"

namespace Vesk {

std::uint16_t DGNElementUtil::ElementType(
    const Bentley::DgnPlatform::ElementHandle &element) {
  const standin::ElementData *data = element.GetData();
  if (!data || data->bytes.size() < 2)
    return 0;
  // Element data is little-endian.
  return static_cast<std::uint16_t>(data->bytes[0] | (data->bytes[1] << 8));
}

} // namespace Vesk
