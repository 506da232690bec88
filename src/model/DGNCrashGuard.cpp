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
#include <pthread.h>
#include <setjmp.h>
#include <ucontext.h>

#include <mutex>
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

/// One active guard of a thread: where a fault returns to, the guard around
/// it, and the signal mask to restore on the way back.
struct GuardFrame {
  sigjmp_buf resume;
  GuardFrame *outer = nullptr;
  sigset_t faultMask;
  bool restoreMask = false;
};

thread_local GuardFrame *innermostGuard = nullptr;

/// The SIGSEGV disposition the guard's handler replaced; written once,
/// before the handler is installed.
struct sigaction hostDisposition;
std::once_flag handlerInstalled;

void onSegmentationFault(int signalNumber, siginfo_t *info, void *context);

/// Installs the guard's handler for the rest of the process.
void installHandler() {
  struct sigaction action = {};
  action.sa_sigaction = &onSegmentationFault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGSEGV, &action, &hostDisposition);
}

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
  GuardFrame *frame = innermostGuard;
  if (!frame) {
    forwardToHost(signalNumber, info, context);
    return;
  }
  // The mask of the interrupted code, SIGSEGV not blocked in it.
  frame->faultMask = static_cast<const ucontext_t *>(context)->uc_sigmask;
  frame->restoreMask = true;
  DGNUtil::OnAccessViolationSignal(signalNumber);
}

} // namespace

void DGNUtil::OnAccessViolationSignal(int signalNumber) {
  Bentley::BeConsole::Printf("Signal %d \n", signalNumber);
  GuardFrame *frame = innermostGuard;
  if (!frame)
    return;
  if (frame->restoreMask) {
    frame->restoreMask = false;
    pthread_sigmask(SIG_SETMASK, &frame->faultMask, nullptr);
  }
  siglongjmp(frame->resume, 1);
}

bool DGNCrashGuard::RunGuarded(void (*thunk)(void *), void *context) {
  std::call_once(handlerInstalled, installHandler);
  GuardFrame frame;
  ScopedFrame linked(frame);
  // Saving the mask would cost a system call per guarded call; the fault
  // path restores it instead.
  if (sigsetjmp(frame.resume, 0) != 0) {
    reportCaught(DGNUtil::AccessViolationText);
    return false;
  }
  thunk(context);
  return true;
}

#endif

} // namespace Vesk
