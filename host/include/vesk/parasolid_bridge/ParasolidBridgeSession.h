//===- vesk/parasolid_bridge/ParasolidBridgeSession.h --------------------===//
//
// The process-wide session of the Parasolid kernel. A producer starts it
// before it hands bodies over and stops it when its run ends.
//
// Decisions:
// - Start answers true and marks the session running, unless the test switch
//   of ParasolidBridgeTesting.h asks it to fail; then it answers false and
//   changes nothing.
// - Start on a running session is harmless and answers true again; the
//   session does not count starts, so one Stop ends it.
// - Stop on a session that is not running does nothing.
// - Handing bodies over (ParasolidBridgeUtility::PSBodyInterface) does not
//   require a running session, since the stand-in kernel needs none.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGESESSION_H
#define VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGESESSION_H

#include "vesk/Export.h"

namespace Vesk {

class VESK_PARASOLID_BRIDGE_EXPORT ParasolidBridgeSession {
public:
  ParasolidBridgeSession() = delete;

  /// Starts the session; false when it cannot be started.
  static bool Start();
  /// Stops the session.
  static void Stop();
  /// Whether the session is running.
  static bool IsRunning();
};

} // namespace Vesk

#endif // VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGESESSION_H
