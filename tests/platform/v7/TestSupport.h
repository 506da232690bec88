// Helpers shared by the V7 reader tests.
#pragma once

#include <cstddef>
#include <vector>

#include "DgnV7/DesignFile.h"
#include "DgnV7/Reader.h"
#include "TemporaryFolder.h"

namespace DgnV7 {

using Vesk::testing::TemporaryFolder;

// The top-level elements after the design file header group (TCB, digitizer
// setup, level symbology).
inline std::vector<const Element*> ElementsAfterHeader(const DesignFile& file) {
  std::vector<const Element*> elements;
  std::size_t skipped = 0;
  for (const Element& e : file.elements) {
    bool inHeader = skipped == 0 ? e.type == 9
                                 : skipped < 3 && (e.type == 8 || e.type == 10);
    if (inHeader && elements.empty()) {
      ++skipped;
      continue;
    }
    elements.push_back(&e);
  }
  return elements;
}

} // namespace DgnV7
