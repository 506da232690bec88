//===- HostSwitches.cpp - Process-wide switches for tests ----------------===//

#include "vesk/testkit/HostSwitches.h"

#include "vesk/api/Assert.h"
#include "vesk/api/IOUtil.h"
#include "vesk/parasolid_bridge/ParasolidBridgeTesting.h"

namespace Vesk {
namespace HostSwitches {

// Sets process-wide switches for tests by forwarding to the code that owns them, and wraps them in
// scope objects that set a switch on construction and undo it on destruction. The start-failure
// and assert scopes put back the value they found, so they can be nested.
void SetParasolidStartFails(bool fails) {
  ParasolidBridgeTesting::SetStartFails(fails);
}

bool ParasolidStartFails() { return ParasolidBridgeTesting::StartFails(); }

void SetModuleFolder(const UTF8String &folder) {
  IOUtil::SetModuleBaseOverride(folder);
}

void ClearModuleFolder() { IOUtil::ClearModuleBaseOverride(); }

void SetAssertEnabled(bool enabled) { AssertOption::SetAssertEnabled(enabled); }

// The old value is read in the initializer list, before the body overwrites it; reading it later
// would save the new value.
ScopedParasolidStartFailure::ScopedParasolidStartFailure()
    : previous(ParasolidStartFails()) {
  SetParasolidStartFails(true);
}

ScopedParasolidStartFailure::~ScopedParasolidStartFailure() {
  SetParasolidStartFails(previous);
}

ScopedModuleFolder::ScopedModuleFolder(const UTF8String &folder) {
  SetModuleFolder(folder);
}

// No earlier folder is saved, so the end of the scope removes the override whatever was set
// before.
ScopedModuleFolder::~ScopedModuleFolder() { ClearModuleFolder(); }

ScopedAssertEnabled::ScopedAssertEnabled(bool enabled)
    : previous(AssertOption::IsAssertEnabled()) {
  SetAssertEnabled(enabled);
}

ScopedAssertEnabled::~ScopedAssertEnabled() { SetAssertEnabled(previous); }

} // namespace HostSwitches
} // namespace Vesk
