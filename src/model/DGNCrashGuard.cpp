//===- DGNCrashGuard.cpp - Surviving a memory fault inside a platform call ===//

#include "model/DGNCrashGuard.h"

#include "Bentley/BeConsole.h"

#include <csignal>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#define NOGDI
#include <windows.h>
#else
#include <setjmp.h>
#endif

namespace Vesk {

const char *const DGNUtil::AccessViolationText = "!Access Violation!";

namespace {

void reportCaught(const char *text) {
  Bentley::BeConsole::Printf("Exception Caught: %s\n", text);
}

} // namespace

#ifdef _WIN32

void DGNUtil::OnAccessViolationSignal(int signalNumber) {
  Bentley::BeConsole::Printf("Signal %d \n", signalNumber);
}

namespace {

/// Accepts access violations only; every other structured exception keeps
/// looking for its handler.
int accessViolationFilter(unsigned long code) {
  if (code != EXCEPTION_ACCESS_VIOLATION)
    return EXCEPTION_CONTINUE_SEARCH;
  DGNUtil::OnAccessViolationSignal(SIGSEGV);
  return EXCEPTION_EXECUTE_HANDLER;
}

/// Holds no C++ objects, as a function with __try must not.
bool runUnderFilter(void (*thunk)(void *), void *context) {
  __try {
    thunk(context);
  } __except (accessViolationFilter(GetExceptionCode())) {
    return false;
  }
  return true;
}

} // namespace

bool DGNCrashGuard::RunGuarded(void (*thunk)(void *), void *context) {
  if (runUnderFilter(thunk, context))
    return true;
  reportCaught(DGNUtil::AccessViolationText);
  return false;
}

#else // POSIX

namespace {

/// One active guard of a thread: where a fault returns to, and the guard
/// around it.
struct GuardFrame {
  sigjmp_buf resume;
  GuardFrame *outer = nullptr;
};

thread_local GuardFrame *innermostGuard = nullptr;

/// The SIGSEGV disposition the host had before the outermost guard, and how
/// many guards are installed.
struct sigaction hostDisposition;
int installedGuards = 0;

void onSegmentationFault(int signalNumber, siginfo_t *info, void *context);

/// Installs the guard's handler for its lifetime and restores the
/// disposition it found.
class ScopedHandler {
public:
  ScopedHandler() {
    struct sigaction action = {};
    action.sa_sigaction = &onSegmentationFault;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previous);
    if (installedGuards++ == 0)
      hostDisposition = previous;
  }
  ~ScopedHandler() {
    --installedGuards;
    sigaction(SIGSEGV, &previous, nullptr);
  }
  ScopedHandler(const ScopedHandler &) = delete;
  ScopedHandler &operator=(const ScopedHandler &) = delete;

private:
  struct sigaction previous;
};

/// Links a frame as the thread's innermost guard for its lifetime.
class ScopedFrame {
public:
  explicit ScopedFrame(GuardFrame &guard) : frame(guard) {
    frame.outer = innermostGuard;
    innermostGuard = &frame;
  }
  ~ScopedFrame() { innermostGuard = frame.outer; }
  ScopedFrame(const ScopedFrame &) = delete;
  ScopedFrame &operator=(const ScopedFrame &) = delete;

private:
  GuardFrame &frame;
};

/// A fault outside every guard of this thread: the host's handling decides.
void forwardToHost(int signalNumber, siginfo_t *info, void *context) {
  const struct sigaction &host = hostDisposition;
  if ((host.sa_flags & SA_SIGINFO) != 0 && host.sa_sigaction) {
    host.sa_sigaction(signalNumber, info, context);
    return;
  }
  if (host.sa_handler != SIG_DFL && host.sa_handler != SIG_IGN &&
      host.sa_handler) {
    host.sa_handler(signalNumber);
    return;
  }
  // The default action: reinstate it; the faulting instruction runs again.
  sigaction(SIGSEGV, &host, nullptr);
}

void onSegmentationFault(int signalNumber, siginfo_t *info, void *context) {
  if (!innermostGuard) {
    forwardToHost(signalNumber, info, context);
    return;
  }
  DGNUtil::OnAccessViolationSignal(signalNumber);
}

} // namespace

void DGNUtil::OnAccessViolationSignal(int signalNumber) {
  Bentley::BeConsole::Printf("Signal %d \n", signalNumber);
  if (GuardFrame *frame = innermostGuard)
    siglongjmp(frame->resume, 1);
}

bool DGNCrashGuard::RunGuarded(void (*thunk)(void *), void *context) {
  GuardFrame frame;
  ScopedHandler handler;
  ScopedFrame linked(frame);
  if (sigsetjmp(frame.resume, 1) != 0) {
    reportCaught(DGNUtil::AccessViolationText);
    return false;
  }
  thunk(context);
  return true;
}

#endif

} // namespace Vesk
