//===- vesk/testkit/HostSwitches.h - Process-wide switches for tests -----===//
//
// One place for the host libraries' test switches: a Parasolid session that
// fails to start, the folder that IOUtil::ModuleBase answers, and the
// assertion switch. Each is process-wide; the scoped guards restore the
// state at the end of a test.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_HOSTSWITCHES_H
#define VESK_TESTKIT_HOSTSWITCHES_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {
namespace HostSwitches {

/// While on, ParasolidBridgeSession::Start answers false.
VESK_HOST_TESTKIT_EXPORT void SetParasolidStartFails(bool fails);
VESK_HOST_TESTKIT_EXPORT bool ParasolidStartFails();

/// Makes IOUtil::ModuleBase answer \p folder for every module name.
VESK_HOST_TESTKIT_EXPORT void SetModuleFolder(const UTF8String &folder);
/// Lets IOUtil::ModuleBase find modules again.
VESK_HOST_TESTKIT_EXPORT void ClearModuleFolder();

/// The host's assertion switch (AssertOption).
VESK_HOST_TESTKIT_EXPORT void SetAssertEnabled(bool enabled);

/// Makes the Parasolid session fail to start for its lifetime, then puts the
/// switch back as it was.
class VESK_HOST_TESTKIT_EXPORT ScopedParasolidStartFailure {
public:
  ScopedParasolidStartFailure();
  ~ScopedParasolidStartFailure();
  ScopedParasolidStartFailure(const ScopedParasolidStartFailure &) = delete;
  ScopedParasolidStartFailure &
  operator=(const ScopedParasolidStartFailure &) = delete;

private:
  bool previous;
};

/// Sets the module folder for its lifetime, then clears the override (the
/// host library does not tell an earlier override, so none is restored).
class VESK_HOST_TESTKIT_EXPORT ScopedModuleFolder {
public:
  explicit ScopedModuleFolder(const UTF8String &folder);
  ~ScopedModuleFolder();
  ScopedModuleFolder(const ScopedModuleFolder &) = delete;
  ScopedModuleFolder &operator=(const ScopedModuleFolder &) = delete;
};

/// Turns the assertion switch on or off for its lifetime, then puts it back.
class VESK_HOST_TESTKIT_EXPORT ScopedAssertEnabled {
public:
  explicit ScopedAssertEnabled(bool enabled = true);
  ~ScopedAssertEnabled();
  ScopedAssertEnabled(const ScopedAssertEnabled &) = delete;
  ScopedAssertEnabled &operator=(const ScopedAssertEnabled &) = delete;

private:
  bool previous;
};

} // namespace HostSwitches
} // namespace Vesk

#endif // VESK_TESTKIT_HOSTSWITCHES_H
