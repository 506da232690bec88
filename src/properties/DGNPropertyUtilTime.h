//===- DGNPropertyUtilTime.h - EC date-times as host times ----------------===//
//
// The host's Time takes broken-down UTC fields. An EC date-time of the UTC
// kind gives its fields unchanged; one of any other kind is local time,
// turned into UTC through the C library (a time value, then UTC fields).
// Either conversion can fail for a date the C library cannot place; the
// fields are then kept as the date-time gives them rather than taking
// whatever the failed call left behind.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILTIME_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILTIME_H

#include "Bentley/DateTime.h"

#include <ctime>

namespace Vesk {

namespace DGNPropertyUtil {

/// The UTC fields of \p value (see the header comment): tm_year from 1900,
/// tm_mon from 0, tm_isdst -1.
std::tm DateTimeFields(const Bentley::DateTime &value);

/// Turns local \p fields into UTC fields; false, with \p fields unchanged,
/// when a conversion fails.
bool LocalFieldsToUtc(std::tm &fields);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILTIME_H
