// Splitting the linkage area of an element into linkages.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DgnV7/ByteView.h"
#include "DgnV7/Linkage.h"

namespace DgnV7 {

// Splits element[start, element.size) into linkages; fewer than 8 zero bytes
// left at the end are padding.
// Returns false when a linkage runs past the end of the element; `failedAt`
// is then the offset of that linkage in the element.
bool SplitLinkages(ByteView element, std::size_t start, std::vector<Linkage>& out,
                   std::size_t& failedAt);

}  // namespace DgnV7
