// The crash guard against real memory faults: inside a platform call, nested,
// with exceptions, and with the host's own handling around it.

#include "DesignTestSupport.h"

#include "model/DGNCrashGuard.h"
#include "model/DGNUtilLevels.h"

#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "DgnPlatformTesting/Faults.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <pthread.h>
#include <setjmp.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using standin::Console;
using standin::faults::Site;

namespace {

const std::vector<std::string> FaultLines = {
    "Signal 11 \n", "Exception Caught: !Access Violation!\n"};

/// The SIGSEGV handler in place now.
void *CurrentHandler() {
  struct sigaction action = {};
  sigaction(SIGSEGV, nullptr, &action);
  return (action.sa_flags & SA_SIGINFO) != 0
             ? reinterpret_cast<void *>(action.sa_sigaction)
             : reinterpret_cast<void *>(action.sa_handler);
}

class CrashGuard : public ::testing::Test {
protected:
  void SetUp() override {
    if (!DGNCrashGuard::CatchesFaults)
      GTEST_SKIP() << "faults pass the guard in this build";
    Console::Clear();
  }
  standin::testing::ScopedFaults faults;
};

TEST_F(CrashGuard, AFaultInTheLevelLookupCostsOnlyThatLookup) {
  build::FileBuilder file = DesignFile(L"C:\\p\\guard.dgn");
  file.Level(6).Frozen(true);
  file.Model(0, L"Default");
  OpenedDesign design(file);
  faults.Arm(Site::LevelLookup, 6, 1);

  EXPECT_TRUE(DGNUtil::IsLevelDisplayed(6, &design.File()))
      << "the fallback: displayed";
  EXPECT_EQ(Console::CapturedLines(), FaultLines);
  EXPECT_EQ(standin::faults::FiredCount(Site::LevelLookup), 1u);

  Console::Clear();
  EXPECT_FALSE(DGNUtil::IsLevelDisplayed(6, &design.File()))
      << "the run goes on";
  EXPECT_TRUE(Console::CapturedLines().empty());
}

// The visibility and the first valid level remember the last answer for the
// next element; an answer a faulting lookup gave is not remembered, so the
// next question of the same level reads the table again.
TEST_F(CrashGuard, AFaultedLevelAnswerIsNotRememberedForTheNextElement) {
  build::FileBuilder file = DesignFile(L"C:\\p\\guard.dgn");
  file.Level(7).Frozen(true);
  file.Level(8);
  file.Model(0, L"Default");
  OpenedDesign design(file);
  Bentley::DgnPlatform::DgnModel *model = design.Model();
  ASSERT_NE(model, nullptr);
  DGNAttributeCollector symbology;
  symbology.levels = {8};
  struct Case {
    const char *name;
    std::uint32_t level;
    std::function<std::uint32_t()> ask;
    std::uint32_t fallback, answer;
  } cases[] = {
      {"visible", 7,
       [&] { return DGNUtil::IsLevelVisible(7, model) ? 1u : 0u; }, 1, 0},
      {"first valid", 8,
       [&] { return DGNUtil::FirstValidLevel(&design.File(), symbology); }, 0,
       8},
  };
  for (const Case &c : cases) {
    faults.Arm(Site::LevelLookup, c.level, 1);
    Console::Clear();
    EXPECT_EQ(c.ask(), c.fallback) << c.name;
    EXPECT_EQ(Console::CapturedLines(), FaultLines) << c.name;
    Console::Clear();
    EXPECT_EQ(c.ask(), c.answer) << c.name << ": asked again";
    EXPECT_EQ(c.ask(), c.answer) << c.name << ": remembered";
    EXPECT_TRUE(Console::CapturedLines().empty()) << c.name;
  }
}

// Runs \p check in a fresh process (no guard has run there yet); it passes
// when \p check answers true.
template <class Check> void ExpectInFreshProcess(Check check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(CrashGuard, TheHandlerIsInstalledOnceAndStaysInstalled) {
  ExpectInFreshProcess([] {
    void *before = CurrentHandler();
    void *during = nullptr;
    const bool returned =
        DGNCrashGuard::Run([&] { during = CurrentHandler(); });
    const bool recovered =
        !DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); });
    return returned && recovered && during != before &&
           CurrentHandler() == during;
  });
}

TEST_F(CrashGuard, TheFaultPathRestoresTheSignalMask) {
  sigset_t blocked, saved, now;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &blocked, &saved);
  // A second fault is recovered only if the first one's SIGSEGV was unblocked.
  for (int fault = 0; fault < 2; ++fault)
    EXPECT_FALSE(
        DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); }));
  pthread_sigmask(SIG_SETMASK, &saved, &now);
  EXPECT_FALSE(sigismember(&now, SIGSEGV));
  EXPECT_TRUE(sigismember(&now, SIGUSR1)) << "the caller's mask is kept";
  std::vector<std::string> twice = FaultLines;
  twice.insert(twice.end(), FaultLines.begin(), FaultLines.end());
  EXPECT_EQ(Console::CapturedLines(), twice);
}

TEST_F(CrashGuard, GuardedCallsOnSeveralThreadsEachRecoverTheirOwnFaults) {
  constexpr int kThreads = 4, kFaultsPerThread = 25;
  std::atomic<int> recovered{0}, returned{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kFaultsPerThread; ++i) {
        if (!DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); }))
          ++recovered;
        if (DGNCrashGuard::Run([] {}))
          ++returned;
      }
    });
  for (std::thread &thread : threads)
    thread.join();
  EXPECT_EQ(recovered, kThreads * kFaultsPerThread);
  EXPECT_EQ(returned, kThreads * kFaultsPerThread);
  EXPECT_EQ(Console::CapturedLines().size(), 2u * kThreads * kFaultsPerThread);
}

TEST_F(CrashGuard, GuardsNestAndEachRecoversItsOwnCall) {
  bool inner = true;
  bool afterInner = false;
  EXPECT_TRUE(DGNCrashGuard::Run([&] {
    inner = DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); });
    afterInner = true;
  }));
  EXPECT_FALSE(inner);
  EXPECT_TRUE(afterInner);
  EXPECT_FALSE(DGNCrashGuard::Run([] {
    DGNCrashGuard::Run([] {});
    standin::faults::RaiseMemoryFault();
  }));
}

TEST_F(CrashGuard, ExceptionsPassThroughAndLeaveNoGuardBehind) {
  EXPECT_THROW(
      DGNCrashGuard::Run([] { throw std::runtime_error("not a fault"); }),
      std::runtime_error);
  EXPECT_TRUE(Console::CapturedLines().empty());
  // The thrown-through guard is unlinked: a fault now is outside every guard.
  EXPECT_DEATH(standin::faults::RaiseMemoryFault(), "");
}

// A host handler that recovers its own thread's faults.
thread_local sigjmp_buf *hostResume = nullptr;
int hostFaults = 0;
void HostHandler(int) {
  ++hostFaults;
  if (hostResume)
    siglongjmp(*hostResume, 1);
}

/// Faults on this thread and answers whether the host's handler recovered.
bool FaultWithHostRecovery() {
  sigjmp_buf resume;
  hostResume = &resume;
  const bool recovered = sigsetjmp(resume, 1) != 0;
  if (!recovered)
    standin::faults::RaiseMemoryFault();
  hostResume = nullptr;
  return recovered;
}

// A host that installed its handler before the producer's first guard keeps
// every fault outside the guards, on the guarding thread and on others.
TEST_F(CrashGuard, FaultsOutsideTheGuardsGoToTheHostsHandler) {
  ExpectInFreshProcess([] {
    struct sigaction host = {};
    host.sa_handler = &HostHandler;
    sigemptyset(&host.sa_mask);
    sigaction(SIGSEGV, &host, nullptr);
    hostFaults = 0;

    const bool guardRecovered =
        !DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); });
    Console::Clear();
    const bool sameThread = FaultWithHostRecovery();
    bool otherThread = false;
    DGNCrashGuard::Run([&] {
      std::thread other([&] { otherThread = FaultWithHostRecovery(); });
      other.join();
    });
    return guardRecovered && sameThread && otherThread && hostFaults == 2 &&
           Console::CapturedLines().empty();
  });
}

TEST_F(CrashGuard, AFaultOutsideEveryGuardIsNotCaught) {
  DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); });
  EXPECT_DEATH(standin::faults::RaiseMemoryFault(), "");
}

// In sanitizer and fuzzing builds a fault in a guarded call is a finding.
TEST(CrashGuardPassingFaults, AFaultInAGuardedCallReachesTheSanitizer) {
  if (DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "the guard catches faults in this build";
  EXPECT_DEATH(DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); }),
               "SEGV");
}

} // namespace
