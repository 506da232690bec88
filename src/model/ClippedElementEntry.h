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
// An empty list stands for every graphic element of the model.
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

using ClippedElementList = std::vector<ClippedElementEntry>;

} // namespace Vesk

#endif // VESK_DGN_MODEL_CLIPPEDELEMENTENTRY_H
