#include "DgnPlatformStandIn/FaultInjection.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace standin {
namespace faults {
namespace {

struct FaultState {
  std::mutex mutex;
  std::vector<Fault> armed;
  std::map<Site, Bentley::UInt32> fired;
};

FaultState& State() {
  static FaultState state;
  return state;
}

Effect DefaultEffect(Site site) {
  switch (site) {
  case Site::GetBsplineSurface:
    return Effect::StructuredException;
  case Site::GetClipBoundaries:
    return Effect::CppException;
  default:
    return Effect::MemoryFault;
  }
}

bool Matches(const Fault& fault, Site site, Bentley::UInt64 key,
             Bentley::UInt32 step) {
  return fault.count > 0 && fault.site == site &&
         (fault.key == kAnyKey || fault.key == key) &&
         (fault.step == kAnyStep || fault.step == step);
}

// An address no mapping covers; volatile so that the read is neither
// removed nor folded at compile time.
volatile std::uintptr_t g_invalidAddress = 0x10;
volatile int g_sink = 0;

} // namespace

void Arm(const Fault& fault) {
  FaultState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  Fault armed = fault;
  if (armed.effect == Effect::Default)
    armed.effect = DefaultEffect(armed.site);
  state.armed.push_back(armed);
}

void Arm(Site site, Bentley::UInt64 key, Bentley::UInt32 count) {
  Fault fault;
  fault.site = site;
  fault.key = key;
  fault.count = count;
  Arm(fault);
}

void DisarmAll() {
  FaultState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.armed.clear();
  state.fired.clear();
}

size_t ArmedCount() {
  FaultState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  size_t count = 0;
  for (const Fault& fault : state.armed)
    if (fault.count > 0)
      ++count;
  return count;
}

Bentley::UInt32 FiredCount(Site site) {
  FaultState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  auto it = state.fired.find(site);
  return it != state.fired.end() ? it->second : 0;
}

void Hit(Site site, Bentley::UInt64 key, Bentley::UInt32 step) {
  Fault fired;
  {
    FaultState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.armed.empty())
      return;
    Fault* match = nullptr;
    for (Fault& fault : state.armed)
      if (Matches(fault, site, key, step)) {
        match = &fault;
        break;
      }
    if (match == nullptr)
      return;
    if (match->count != kUnlimited)
      --match->count;
    ++state.fired[site];
    fired = *match;
  }
  // The lock is released before failing: a memory fault's handler may never
  // return here.
  switch (fired.effect) {
  case Effect::CppException:
    throw InjectedException("injected failure");
  case Effect::StructuredException:
    throw StructuredException{fired.code};
  case Effect::MemoryFault:
  case Effect::Default:
    RaiseMemoryFault();
    return;
  }
}

void RaiseMemoryFault() {
  const volatile int* address =
      reinterpret_cast<const volatile int*>(g_invalidAddress);
  g_sink = *address;
}

} // namespace faults
} // namespace standin
