//===- AssertionPoint.h - The host's assertion switch ---------------------===//
//
// An assertion point consults the host's assertion switch and, when it is on,
// takes and at once releases the host's assertion lock. It has no other
// effect; the host uses it to count and serialise the points it is told of.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_ASSERTIONPOINT_H
#define VESK_DGN_PRODUCER_ASSERTIONPOINT_H

#include "vesk/api/Assert.h"

namespace Vesk {

inline void PassAssertionPoint() {
  if (AssertOption::IsAssertEnabled()) {
    AssertMutexLockGuard guard;
  }
}

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_ASSERTIONPOINT_H
