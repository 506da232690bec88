// Writing V7 design files from descriptions, for tests, fixtures and samples.
//
//   DgnV7::FileDescription description;
//   description.elements.push_back(...);
//   DgnV7::EncodedFile file = DgnV7::Encode(description);
//   DgnV7::WriteBytes("out.dgn", file.bytes);
//
// The file holds the design file header (type 9), a digitizer setup (8) and a
// level symbology element (10), then the described elements, then the
// end-of-design word FF FF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DgnV7/FileDescription.h"

namespace DgnV7 {

// Where one written element is, in write order (a complex header before its
// components).
struct ElementLocation {
  std::size_t offset = 0;
  std::size_t size = 0;     // the element's own bytes
  std::size_t spanSize = 0; // with its components
  int type = 0;
  int depth = 0; // 0 for top-level elements
};

struct EncodedFile {
  std::vector<std::uint8_t> bytes;
  // Every element, the three file header elements first (indexes 0 to 2).
  std::vector<ElementLocation> locations;
  std::size_t endMarkerOffset = 0;

  // The location of the index-th described top-level element.
  const ElementLocation& TopLevel(std::size_t index) const;
};

constexpr std::size_t kHeaderElementCount = 3;

EncodedFile Encode(const FileDescription& description);

// Writes bytes to a file; false on failure.
bool WriteBytes(const std::string& path,
                const std::vector<std::uint8_t>& bytes);

} // namespace DgnV7
