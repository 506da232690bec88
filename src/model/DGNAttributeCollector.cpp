//===- DGNAttributeCollector.cpp - The symbology of one element -----------===//

#include "model/DGNAttributeCollector.h"

#include <algorithm>

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

template <class List, class T> void appendOnce(List &list, T value) {
  if (std::find(list.begin(), list.end(), value) == list.end())
    list.push_back(value);
}

bool has(std::uint32_t flags, std::uint32_t bit) { return (flags & bit) != 0; }

} // namespace

DGNAttributeCollector::~DGNAttributeCollector() = default;

void DGNAttributeCollector::EachLevel(EachLevelArg &arg) {
  RecordLevel(arg.GetStoredValue(), arg.GetPropertyFlags());
}

void DGNAttributeCollector::EachColor(EachColorArg &arg) {
  RecordColor(arg.GetStoredValue(), arg.GetPropertyFlags());
}

void DGNAttributeCollector::EachTransparency(EachTransparencyArg &arg) {
  RecordTransparency(arg.GetStoredValue(), arg.GetPropertyFlags());
}

DGNAttributeCollector
DGNAttributeCollector::Collect(const ElementHandle &element) {
  DGNAttributeCollector collector;
  PropertyContext::QueryElementProperties(element, &collector);
  return collector;
}

void DGNAttributeCollector::RecordLevel(std::uint32_t level,
                                        std::uint32_t flags) {
  if (has(flags, kRejectedFlag))
    return;
  appendOnce(levels, level);
}

void DGNAttributeCollector::RecordColor(std::uint32_t color,
                                        std::uint32_t flags) {
  if (has(flags, kRejectedFlag) || has(flags, kRejectedColorFlag))
    return;
  if (!colors.empty() && has(flags, kFirstColorOnlyFlag))
    return;
  appendOnce(colors, color);
}

void DGNAttributeCollector::RecordTransparency(double transparency,
                                               std::uint32_t flags) {
  if (has(flags, kRejectedFlag))
    return;
  appendOnce(transparencies, transparency);
}

} // namespace Vesk
