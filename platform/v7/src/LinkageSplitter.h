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
// Returns false at a linkage that cannot be right: one that runs past the
// end of the element, or a user-data linkage with no word after its header
// word (a size of 0, not even its user id). `out` then holds the linkages
// before it, `failedAt` is its offset in the element and `problem` says what
// is wrong with it.
bool SplitLinkages(ByteView element, std::size_t start,
                   std::vector<Linkage>& out, std::size_t& failedAt,
                   std::string& problem);

} // namespace DgnV7
