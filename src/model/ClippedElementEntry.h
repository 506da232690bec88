//===- ClippedElementEntry.h - One element that survives a reference clip -===//
//
// The walk of a clipped reference's model converts, instead of the model's
// element list, the list of elements and pieces that survive the clip, one
// entry each, in the order found:
//
//   element     the persistent element, or a new element made from a clipped
//               curve or a dropped piece
//   elementId   the element's own id, or for a piece the id of the element
//               it comes from
//   occurrence  0 for a persistent element; for a piece its number among the
//               pieces of that element id, from 1
//
// A list from which no clip was applied (clipApplied false, and empty)
// stands for every graphic element of the model; a clipped list stands for
// its entries only, none when nothing survived the clip.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_CLIPPEDELEMENTENTRY_H
#define VESK_DGN_MODEL_CLIPPEDELEMENTENTRY_H

#include "DgnPlatform/ElementHandle.h"

#include <cstdint>
#include <vector>

namespace Vesk {

struct ClippedElementEntry {
  Bentley::DgnPlatform::ElementHandle element;
  std::uint64_t elementId = 0;
  std::uint32_t occurrence = 0;
};

class ClippedElementList : public std::vector<ClippedElementEntry> {
public:
  using std::vector<ClippedElementEntry>::vector;

  /// A clip was applied: the walks convert the entries, and only them.
  bool clipApplied = false;

  /// Whether a walk converts the entries instead of the model's elements.
  bool WalksEntries() const { return clipApplied || !empty(); }
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_CLIPPEDELEMENTENTRY_H
