//===- vesk/parasolid_bridge/ParasolidBridgeTesting.h - Test switch ------===//
//
// A process-wide switch for tests: while it is on, ParasolidBridgeSession::
// Start fails. Off when the library loads. Tests reach it through the test
// kit's HostSwitches.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGETESTING_H
#define VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGETESTING_H

#include "vesk/Export.h"

namespace Vesk {
namespace ParasolidBridgeTesting {

VESK_PARASOLID_BRIDGE_EXPORT void SetStartFails(bool fails);
VESK_PARASOLID_BRIDGE_EXPORT bool StartFails();

} // namespace ParasolidBridgeTesting
} // namespace Vesk

#endif // VESK_PARASOLID_BRIDGE_PARASOLIDBRIDGETESTING_H
