//===- Assert.cpp - The host's assertion switch ---------------------------===//

#include "vesk/api/Assert.h"

#include <atomic>
#include <mutex>

namespace Vesk {
namespace {

std::atomic<bool> &Enabled() {
  static std::atomic<bool> enabled{false};
  return enabled;
}

std::atomic<std::uint64_t> &PointCount() {
  static std::atomic<std::uint64_t> count{0};
  return count;
}

std::recursive_mutex &AssertMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

} // namespace

bool AssertOption::IsAssertEnabled() { return Enabled().load(); }

void AssertOption::SetAssertEnabled(bool enabled) { Enabled().store(enabled); }

std::uint64_t AssertOption::AssertPointCount() { return PointCount().load(); }

void AssertOption::ResetAssertPointCount() { PointCount().store(0); }

AssertMutexLockGuard::AssertMutexLockGuard() {
  AssertMutex().lock();
  if (AssertOption::IsAssertEnabled())
    ++PointCount();
}

AssertMutexLockGuard::~AssertMutexLockGuard() { AssertMutex().unlock(); }

} // namespace Vesk
