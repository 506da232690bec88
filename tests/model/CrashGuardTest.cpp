// The crash guard against real memory faults: inside a platform call, nested,
// with exceptions, and with the host's own handling around it.

#include "DesignTestSupport.h"

#include "model/DGNCrashGuard.h"
#include "model/DGNUtilLevels.h"

#include "Bentley/BeConsole.h"
#include "DgnPlatform/FaultInjection.h"
#include "DgnPlatformTesting/Faults.h"

#include <csignal>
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

const std::vector<std::string> FaultLines = {"Signal 11 \n",
                                             "Exception Caught: !Access Violation!\n"};

/// The SIGSEGV handler in place now.
void *CurrentHandler() {
  struct sigaction action = {};
  sigaction(SIGSEGV, nullptr, &action);
  return (action.sa_flags & SA_SIGINFO) != 0 ? reinterpret_cast<void *>(action.sa_sigaction)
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

  EXPECT_TRUE(DGNUtil::IsLevelDisplayed(6, &design.File())) << "the fallback: displayed";
  EXPECT_EQ(Console::CapturedLines(), FaultLines);
  EXPECT_EQ(standin::faults::FiredCount(Site::LevelLookup), 1u);

  Console::Clear();
  EXPECT_FALSE(DGNUtil::IsLevelDisplayed(6, &design.File())) << "the run goes on";
  EXPECT_TRUE(Console::CapturedLines().empty());
}

TEST_F(CrashGuard, TheHandlerIsInstalledOnlyAroundTheGuardedCall) {
  void *before = CurrentHandler();
  void *during = nullptr;
  EXPECT_TRUE(DGNCrashGuard::Run([&] { during = CurrentHandler(); }));
  EXPECT_NE(during, before);
  EXPECT_EQ(CurrentHandler(), before);

  EXPECT_FALSE(DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); }));
  EXPECT_EQ(CurrentHandler(), before);
  EXPECT_EQ(Console::CapturedLines(), FaultLines);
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

TEST_F(CrashGuard, ExceptionsPassThroughAndTheDispositionIsRestored) {
  void *before = CurrentHandler();
  EXPECT_THROW(DGNCrashGuard::Run([] { throw std::runtime_error("not a fault"); }),
               std::runtime_error);
  EXPECT_EQ(CurrentHandler(), before);
  EXPECT_TRUE(Console::CapturedLines().empty());
}

// A host handler that recovers its own thread's faults.
thread_local sigjmp_buf *hostResume = nullptr;
int hostFaults = 0;
void HostHandler(int) {
  ++hostFaults;
  if (hostResume)
    siglongjmp(*hostResume, 1);
}

TEST_F(CrashGuard, AFaultOnAnotherThreadGoesToTheHostsHandling) {
  struct sigaction host = {}, previous = {};
  host.sa_handler = &HostHandler;
  sigemptyset(&host.sa_mask);
  sigaction(SIGSEGV, &host, &previous);
  hostFaults = 0;

  bool otherThreadRecovered = false;
  EXPECT_TRUE(DGNCrashGuard::Run([&] {
    std::thread other([&] {
      sigjmp_buf resume;
      hostResume = &resume;
      if (sigsetjmp(resume, 1) == 0)
        standin::faults::RaiseMemoryFault();
      else
        otherThreadRecovered = true;
      hostResume = nullptr;
    });
    other.join();
  }));
  EXPECT_TRUE(otherThreadRecovered);
  EXPECT_EQ(hostFaults, 1);
  EXPECT_TRUE(Console::CapturedLines().empty()) << "the guard did not see it";
  sigaction(SIGSEGV, &previous, nullptr);
}

TEST_F(CrashGuard, AFaultOutsideEveryGuardIsNotCaught) {
  DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); });
  EXPECT_DEATH(standin::faults::RaiseMemoryFault(), "");
}

// In sanitizer and fuzzing builds a fault in a guarded call is a finding.
TEST(CrashGuardPassingFaults, AFaultInAGuardedCallReachesTheSanitizer) {
  if (DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "the guard catches faults in this build";
  EXPECT_DEATH(DGNCrashGuard::Run([] { standin::faults::RaiseMemoryFault(); }), "SEGV");
}

} // namespace
