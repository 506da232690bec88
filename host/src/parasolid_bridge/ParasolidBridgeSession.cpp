//===- ParasolidBridgeSession.cpp - The process-wide kernel session ------===//

#include "vesk/parasolid_bridge/ParasolidBridgeSession.h"
#include "vesk/parasolid_bridge/ParasolidBridgeTesting.h"

#include <atomic>

namespace Vesk {

namespace {

// Keeps the state of the process-wide session in one atomic flag, beside a second flag by which
// tests make Start fail. Start checks the failure flag first, so a refused start leaves a running
// session running.
std::atomic<bool> sessionRunning{false};
std::atomic<bool> startFails{false};

} // namespace

bool ParasolidBridgeSession::Start() {
  if (startFails.load())
    return false;
  sessionRunning.store(true);
  return true;
}

// Starts are not counted: one Stop ends the session however many came before.
void ParasolidBridgeSession::Stop() { sessionRunning.store(false); }

bool ParasolidBridgeSession::IsRunning() { return sessionRunning.load(); }

namespace ParasolidBridgeTesting {

void SetStartFails(bool fails) { startFails.store(fails); }

bool StartFails() { return startFails.load(); }

} // namespace ParasolidBridgeTesting

} // namespace Vesk
