//===- DGNPropertyUtilIds.cpp - Ids of fragment and attachment properties -===//

#include "properties/DGNPropertyUtilIds.h"

#include "vesk/api/StringUtil.h"

namespace Vesk {

std::uint32_t DGNPropertyUtil::PropertyIdCounter = 0;

UTF8String DGNPropertyUtil::MakeUniquePropertyId(const UTF8String &prefix) {
  ++PropertyIdCounter;
  return prefix + "_" + StringUtil::FromUnsignedlong(PropertyIdCounter, "%lu");
}

} // namespace Vesk
