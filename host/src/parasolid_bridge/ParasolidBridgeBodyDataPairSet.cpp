//===- ParasolidBridgeBodyDataPairSet.cpp ---------------------------------===//

#include "vesk/parasolid_bridge/ParasolidBridgeBodyDataPairSet.h"

#include "vesk/parasolid_bridge/ParasolidBridgeBodyData.h"

namespace Vesk {

// Deletes each body the set holds, then empties the set so that a second call finds no stale
// pointers.
void ParasolidBridgeBodyDataPairSet::DeleteBodies() {
  for (Pair &pair : pairs)
    delete pair.first;
  pairs.clear();
}

} // namespace Vesk
