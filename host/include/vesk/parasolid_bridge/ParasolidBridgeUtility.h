//===- vesk/parasolid_bridge/ParasolidBridgeUtility.h - Body hand-over ---===//
//
// Turns the bytes of Parasolid bodies into host body objects. The stand-in
// kernel reads the host's own body format (KernelBodyBuffer.h beside this
// header); each described body becomes one ParasolidBridgeBodyData.
//
// Decisions:
// - All or nothing: a buffer that cannot be decoded (or a negative byte
//   count) adds no body.
// - `reportFailures`: when true and \p events is not null, a buffer that
//   gives no body is reported as one GeneralWarningEvent whose text begins
//   "Parasolid bridge: " and says why. The bridge reports on behalf of the
//   producer that called it, so the event's reporter is
//   ComponentRoleEnum::Producer. Nothing else is reported.
// - A running session is not required.
// - The result is the number of bodies added to \p bodies.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEUTILITY_H
#define VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEUTILITY_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"
#include "vesk/parasolid_bridge/ParasolidBridgeBodyDataPairSet.h"

namespace Vesk {

class EventManager;

class VESK_PARASOLID_BRIDGE_EXPORT ParasolidBridgeUtility {
public:
  ParasolidBridgeUtility() = delete;

  /// Appends to \p bodies one body per body of the \p byteCount bytes at
  /// \p buffer, each labelled \p name.
  static int PSBodyInterface(const char *buffer, int byteCount,
                             const UTF16String &name, bool reportFailures,
                             const EventManager *events,
                             ParasolidBridgeBodyDataPairSet &bodies);
};

} // namespace Vesk

#endif // VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGEUTILITY_H
