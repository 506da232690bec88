//===- DGNPropertyUtilIds.h - Ids of fragment and attachment properties ---===//
//
// The properties of XML fragments and the attachment table have no name of
// their own to build an id from, so each takes the next value of one
// process-wide counter: MakeUniquePropertyId(P) is P + "_" + the counter
// after it is incremented. The counter starts at 0 when the library loads
// and is never reset, so no number is drawn twice in a process, whatever
// producer draws it.
//
// The number is written unsigned ("%lu"): a counter past 2^31 - 1 keeps
// counting up in the ids instead of turning negative, and every smaller
// value is written as a signed number would be.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILIDS_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILIDS_H

#include "vesk/api/Strings.h"

#include <cstdint>

namespace Vesk {

namespace DGNPropertyUtil {

/// The last number drawn (0 before the first).
extern std::uint32_t PropertyIdCounter;

/// \p prefix + "_" + the next number.
UTF8String MakeUniquePropertyId(const UTF8String &prefix);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILIDS_H
