/*
 * Arms faults for the length of a scope and runs a call while turning a segmentation fault into a
 * return value. One jump buffer and one flag serve the whole process, so RunCatchingMemoryFault
 * must not be nested or run on two threads at once.
 */
#include "DgnPlatformTesting/Faults.h"

#include <csetjmp>
#include <csignal>

namespace standin {
namespace testing {
namespace {

sigjmp_buf g_jump;
volatile sig_atomic_t g_faulted = 0;

void OnFault(int) {
  g_faulted = 1;
  siglongjmp(g_jump, 1);
}

} // namespace

ScopedFaults::ScopedFaults() { faults::DisarmAll(); }
ScopedFaults::~ScopedFaults() { faults::DisarmAll(); }

ScopedFaults& ScopedFaults::Arm(const faults::Fault& fault) {
  faults::Arm(fault);
  return *this;
}

ScopedFaults& ScopedFaults::Arm(faults::Site site, Bentley::UInt64 key,
                                Bentley::UInt32 count) {
  faults::Arm(site, key, count);
  return *this;
}

bool RunCatchingMemoryFault(const std::function<void()>& call) {
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = OnFault;
  sigemptyset(&action.sa_mask);
  // SA_NODEFER keeps SIGSEGV unblocked while the handler runs, since the handler leaves by a jump.
  action.sa_flags = SA_NODEFER;
  sigaction(SIGSEGV, &action, &previous);
  g_faulted = 0;
  if (sigsetjmp(g_jump, 1) == 0)
    call();
  sigaction(SIGSEGV, &previous, nullptr);
  return g_faulted != 0;
}

} // namespace testing
} // namespace standin
