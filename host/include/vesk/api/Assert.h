//===- vesk/api/Assert.h - The host's assertion switch --------------------===//
//
// An assertion point reads the switch and, when it is on, takes and releases
// the assertion lock; it has no other effect. The switch is off by default.
// Tests turn it on to count the assertion points a call passes: each
// AssertMutexLockGuard constructed while the switch is on adds one to a
// process-wide counter.
//
//   if (AssertOption::IsAssertEnabled()) { AssertMutexLockGuard guard; }
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_ASSERT_H
#define VESK_API_ASSERT_H

#include "vesk/Export.h"

#include <cstdint>

namespace Vesk {

class VESK_API_EXPORT AssertOption {
public:
  AssertOption() = delete;

  static bool IsAssertEnabled();
  static void SetAssertEnabled(bool enabled);

  /// Number of assertion points passed while the switch was on.
  static std::uint64_t AssertPointCount();
  static void ResetAssertPointCount();
};

/// Holds the process-wide assertion lock for its lifetime, and counts one
/// assertion point when the switch is on. The lock is recursive, so an
/// assertion point reached while another is held on the same thread does not
/// block.
class VESK_API_EXPORT AssertMutexLockGuard {
public:
  AssertMutexLockGuard();
  AssertMutexLockGuard(const AssertMutexLockGuard &) = delete;
  AssertMutexLockGuard &operator=(const AssertMutexLockGuard &) = delete;
  ~AssertMutexLockGuard();
};

} // namespace Vesk

#endif // VESK_API_ASSERT_H
