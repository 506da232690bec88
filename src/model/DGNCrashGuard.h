//===- DGNCrashGuard.h - Surviving a memory fault inside a platform call --===//
//
// A few platform calls can fault on a damaged element (curve extraction,
// level lookups, mesh queries, EC instance reading). Each such call runs
// inside a crash guard, so that one damaged element costs only that call's
// answer:
//
//   LevelHandle level;
//   if (!DGNCrashGuard::Run([&] { level = cache.GetLevel(id); }))
//     return true;  // the call's fallback
//
// A memory fault inside the call makes DGNUtil::OnAccessViolationSignal
// print "Signal %d \n" with the signal number on the platform console and
// return control to the guard, which prints "Exception Caught: %s\n" with
// "!Access Violation!" and answers false; the caller then uses its fallback.
// Nothing reaches the host's event manager.
//
// How it is built:
// - POSIX: the first guard of the process installs the guard's SIGSEGV
//   handler with sigaction, once, and leaves it installed; the disposition it
//   replaced is kept as the host's. Each guarded call then costs no system
//   call: it links a frame with a sigsetjmp point (the signal mask is not
//   saved) as the calling thread's innermost guard and unlinks it afterwards.
//   On a fault inside the call the handler restores the signal mask the
//   thread had when the fault happened (the kernel blocks SIGSEGV while the
//   handler runs) and returns to that point with siglongjmp.
//   A fault on a thread that is not inside a guard goes to the host's
//   disposition: its handler is called, or (for the default action) that
//   disposition is reinstated and the faulting instruction runs again under
//   it. Guarded calls may run on several threads at once; each thread
//   recovers its own faults.
//   A host that installs a SIGSEGV handler of its own after the first guard
//   replaces the guard's; the guard keeps working when that handler hands
//   faults it does not handle to the one it replaced, as crash reporters do.
// - Windows: the call runs inside __try with a filter that accepts only
//   access violations (EXCEPTION_ACCESS_VIOLATION); the filter reports
//   signal 11 (SIGSEGV) as the handler does. No process-wide state changes.
// - Under AddressSanitizer the guard works the same way: ASan lets a program
//   install its own SIGSEGV handler, and ASan's becomes the host's.
//
// Rules for the guarded call:
// - Keep it to the one platform call. Everything the call's frames hold is
//   abandoned on a fault (no destructors run), so the call must not own
//   anything that needs releasing: write its answer to a variable declared
//   outside the guard.
// - C++ exceptions are not caught: they leave Run as they came.
// - Guards nest; a fault returns to the innermost one.
//
// Builds configured with VESK_CRASH_GUARD_PASSES_FAULTS (the default of the
// sanitizer and fuzzing builds) run the guarded call unguarded: a fault then
// reaches the sanitizer, so that a wild pointer in the platform layer is a
// finding rather than two console lines. CatchesFaults says which build this
// is. The shipped build keeps the guard.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNCRASHGUARD_H
#define VESK_DGN_MODEL_DGNCRASHGUARD_H

#include <type_traits>

namespace Vesk {

namespace DGNUtil {

/// The guard's signal handler: prints "Signal %d \n" with \p signalNumber
/// and returns to the innermost guard of the calling thread; never returns
/// to its caller while a guard is active.
void OnAccessViolationSignal(int signalNumber);

/// The text a fault turns into: "!Access Violation!".
extern const char *const AccessViolationText;

} // namespace DGNUtil

class DGNCrashGuard {
public:
  DGNCrashGuard() = delete;

#ifdef VESK_CRASH_GUARD_PASSES_FAULTS
  static constexpr bool CatchesFaults = false;
#else
  static constexpr bool CatchesFaults = true;
#endif

  /// Runs \p call; true when it returned, false after a memory fault inside
  /// it (both console lines written).
  template <class Call> static bool Run(Call &&call) {
    if constexpr (!CatchesFaults) {
      call();
      return true;
    } else {
      using Target = std::remove_reference_t<Call>;
      return RunGuarded(&Invoke<Target>,
                        const_cast<void *>(static_cast<const void *>(&call)));
    }
  }

private:
  template <class Target> static void Invoke(void *context) {
    (*static_cast<Target *>(context))();
  }
  static bool RunGuarded(void (*thunk)(void *), void *context);
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNCRASHGUARD_H
