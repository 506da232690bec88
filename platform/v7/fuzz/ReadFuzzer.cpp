// Fuzz target: decodes arbitrary bytes as a V7 design file and walks every
// decoded element, linkage and payload.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "DgnV7/Reader.h"

namespace {

std::size_t Touch(const DgnV7::Element& element) {
  std::size_t sum =
      element.raw.size + element.linkages.size() + element.payload.index();
  for (const DgnV7::Linkage& linkage : element.linkages) {
    for (std::uint8_t byte : linkage.bytes)
      sum += byte;
    sum += DgnV7::DecodeDatabaseLink(linkage).has_value();
    sum += DgnV7::DecodeFillColor(linkage).value_or(0);
  }
  for (const DgnV7::Element& component : element.components)
    sum += Touch(component);
  return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // An exact-size copy, so that any read past the end is caught.
  std::vector<std::uint8_t> bytes(data, data + size);
  DgnV7::ReadResult result = DgnV7::ReadDesignBuffer(std::move(bytes));
  if (!result.file)
    return 0;
  volatile std::size_t sum = 0;
  for (const DgnV7::Element& element : result.file->elements)
    sum = sum + Touch(element);
  return 0;
}
