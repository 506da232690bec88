// Armed faults make the platform really fail inside the call: a memory fault
// raises SIGSEGV, the other effects throw.
#include "DgnPlatformTesting/Faults.h"
#include "PlatformTestSupport.h"

using namespace platform_test;
using namespace standin::build;
using standin::faults::Effect;
using standin::faults::Fault;
using standin::faults::Site;
using standin::testing::RunCatchingMemoryFault;
using standin::testing::ScopedFaults;
using standin::testing::ScopedFile;

namespace {

class FaultInjectionTest : public ::testing::Test {
protected:
  FaultInjectionTest() {
    FileBuilder f(L"C:\\f\\levels.dgn");
    f.Level(5).Name(L"Five");
    f.Level(6).Name(L"Six");
    f.Model(0, L"Default");
    m_registration = std::make_unique<ScopedFile>(f);
    m_file = OpenLoaded(f.Path());
  }

  LevelCache& Levels() { return m_file->GetLevelCacheR(); }

  ScopedFaults m_faults;
  std::unique_ptr<ScopedFile> m_registration;
  DgnFilePtr m_file;
};

TEST_F(FaultInjectionTest, MemoryFaultIsARealSignalInsideTheCall) {
  m_faults.Arm(Site::LevelLookup, 5, 1);
  EXPECT_EQ(standin::faults::ArmedCount(), 1u);
  bool returned = false;
  bool faulted = RunCatchingMemoryFault([&] {
    Levels().GetLevel(5);
    returned = true;
  });
  EXPECT_TRUE(faulted);
  EXPECT_FALSE(returned);
  EXPECT_EQ(standin::faults::FiredCount(Site::LevelLookup), 1u);
  EXPECT_EQ(standin::faults::ArmedCount(), 0u);
  // The one hit is used up: the next lookup works.
  EXPECT_FALSE(RunCatchingMemoryFault(
      [&] { EXPECT_TRUE(Levels().GetLevel(5).IsValid()); }));
}

TEST_F(FaultInjectionTest, FaultsFireOnlyForTheirKey) {
  m_faults.Arm(Site::LevelLookup, 5, standin::faults::kUnlimited);
  EXPECT_FALSE(RunCatchingMemoryFault(
      [&] { EXPECT_TRUE(Levels().GetLevel(6).IsValid()); }));
  EXPECT_TRUE(RunCatchingMemoryFault([&] { Levels().GetLevel(5); }));
  EXPECT_TRUE(RunCatchingMemoryFault([&] { Levels().GetLevel(5); }));
  EXPECT_EQ(standin::faults::FiredCount(Site::LevelLookup), 2u);
  standin::faults::DisarmAll();
  EXPECT_FALSE(RunCatchingMemoryFault([&] { Levels().GetLevel(5); }));
}

TEST_F(FaultInjectionTest, ExceptionEffectsThrowTheirTypes) {
  Fault cpp;
  cpp.site = Site::LevelLookup;
  cpp.effect = Effect::CppException;
  m_faults.Arm(cpp);
  EXPECT_THROW(Levels().GetLevel(6), standin::faults::InjectedException);

  Fault structured;
  structured.site = Site::LevelLookup;
  structured.key = 6;
  structured.effect = Effect::StructuredException;
  structured.code = 0xC0000094;
  m_faults.Arm(structured);
  try {
    Levels().GetLevel(6);
    ADD_FAILURE() << "no exception";
  } catch (const standin::StructuredException& e) {
    EXPECT_EQ(e.code, 0xC0000094u);
  }
  EXPECT_NO_THROW(Levels().GetLevel(6));
}

TEST(FaultRegistryTest, StepsSelectWithinACall) {
  ScopedFaults faults;
  Fault fault;
  fault.site = Site::GetClipBoundaries;
  fault.key = 60;
  fault.step = 2;
  fault.count = standin::faults::kUnlimited;
  faults.Arm(fault);
  EXPECT_NO_THROW(standin::faults::Hit(Site::GetClipBoundaries, 60, 0));
  EXPECT_NO_THROW(standin::faults::Hit(Site::GetClipBoundaries, 61, 2));
  EXPECT_THROW(standin::faults::Hit(Site::GetClipBoundaries, 60, 2),
               standin::faults::InjectedException);
  EXPECT_THROW(standin::faults::Hit(Site::GetClipBoundaries, 60, 2),
               standin::faults::InjectedException);
  // Default effects: the surface query raises a structured exception.
  faults.Arm(Site::GetBsplineSurface, 9);
  EXPECT_THROW(standin::faults::Hit(Site::GetBsplineSurface, 9),
               standin::StructuredException);
}

} // namespace
