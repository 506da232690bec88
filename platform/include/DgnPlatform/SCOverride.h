// SCOverride: the override record of a shared-cell instance, as
// ISharedCellQuery::GetSharedCellOverrides answers it (Handler.h).
#pragma once

#include "DgnPlatform/DgnPlatform.h"

namespace Bentley {
namespace DgnPlatform {

/// Bits of `flags` (the first 16-bit word): 0x1 the instance overrides the
/// level of the definition's children; 0x8 the instance's own symbology
/// overrides the definition's (read by style resolution). Other bits are
/// free.
struct SCOverride {
  UInt16 flags = 0;
  UInt16 reserved = 0;
};
static_assert(sizeof(SCOverride) == 4, "SCOverride is two 16-bit words");

} // namespace DgnPlatform
} // namespace Bentley
