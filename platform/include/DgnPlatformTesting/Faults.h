// Test helpers around fault injection (DgnPlatformStandIn/FaultInjection.h).
#pragma once

#include <functional>

#include "DgnPlatformStandIn/FaultInjection.h"

namespace standin {
namespace testing {

/// Disarms every fault when it goes out of scope (and when it is made).
class DGNPLATFORM_EXPORT ScopedFaults {
public:
  ScopedFaults();
  ~ScopedFaults();
  ScopedFaults(const ScopedFaults&) = delete;
  ScopedFaults& operator=(const ScopedFaults&) = delete;

  /// Arms a fault; answers this object for chaining.
  ScopedFaults& Arm(const faults::Fault& fault);
  ScopedFaults& Arm(faults::Site site, Bentley::UInt64 key = faults::kAnyKey,
                    Bentley::UInt32 count = 1);
};

/// Runs `call` with a SIGSEGV handler that jumps back out of a memory fault
/// (sigsetjmp/siglongjmp); answers true when the call faulted. The previous
/// handler is restored afterwards. Objects the call left half-built on the
/// stack are abandoned, as with any such guard.
DGNPLATFORM_EXPORT bool
RunCatchingMemoryFault(const std::function<void()>& call);

} // namespace testing
} // namespace standin
