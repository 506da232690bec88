//===- vesk/parasolid_bridge/ParasolidBridgeBodyDataPairSet.h ------------===//
//
// The bodies of one hand-over, each paired with its kernel tag (the body's
// position in its buffer, counted from 1).
//
// Decisions:
// - The set does not own the bodies: whoever receives a body frees it (the
//   producer registers or deletes each one). DeleteBodies frees those of a
//   set whose bodies nobody took.
// - At past the end answers (null, 0) rather than throwing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEBODYDATAPAIRSET_H
#define VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEBODYDATAPAIRSET_H

#include "vesk/Export.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Vesk {

class ParasolidBridgeBodyData;

class VESK_PARASOLID_BRIDGE_EXPORT ParasolidBridgeBodyDataPairSet {
public:
  using Pair = std::pair<ParasolidBridgeBodyData *, int>;

  void Add(ParasolidBridgeBodyData *body, int tag) {
    pairs.emplace_back(body, tag);
  }
  std::size_t Size() const { return pairs.size(); }
  /// The pair at \p index; (null, 0) past the end.
  Pair At(std::size_t index) const {
    return index < pairs.size() ? pairs[index] : Pair(nullptr, 0);
  }
  /// Deletes every body of the set and empties it.
  void DeleteBodies();

private:
  std::vector<Pair> pairs;
};

} // namespace Vesk

#endif // VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEBODYDATAPAIRSET_H
