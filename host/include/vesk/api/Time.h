//===- vesk/api/Time.h - Calendar time ------------------------------------===//
#ifndef VESK_API_TIME_H
#define VESK_API_TIME_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <ctime>

namespace Vesk {

/// A calendar time of day, as broken-down fields. A default Time holds no
/// time at all and renders as empty text; that is how "no time stamp" is
/// told apart.
class VESK_API_EXPORT Time {
public:
  Time();
  /// The time \p fields give (tm_year counts from 1900, tm_mon from 0);
  /// the fields are taken as they are, not normalised.
  explicit Time(const std::tm &fields);

  bool IsEmpty() const { return !set; }
  /// The fields; all zero for an empty time.
  const std::tm &Fields() const { return fields; }

  /// "YYYY-MM-DD hh:mm:ss" (ISO 8601 date and time, no zone), or "" for an
  /// empty time.
  UTF8String ToString() const;

private:
  std::tm fields;
  bool set;
};

/// Equal when both are empty, or both hold the same date and time fields.
VESK_API_EXPORT bool operator==(const Time &a, const Time &b);
inline bool operator!=(const Time &a, const Time &b) { return !(a == b); }

} // namespace Vesk

#endif // VESK_API_TIME_H
