//===- Time.cpp - Calendar time -------------------------------------------===//

#include "vesk/api/Time.h"

#include <cstdio>

namespace Vesk {

// Holds a calendar time that may be unset, prints it, and compares it by its fields from year to
// second. An unset time prints as an empty text, and an empty time equals only another empty one.
Time::Time() : fields(), set(false) {}

Time::Time(const std::tm &initialFields) : fields(initialFields), set(true) {}

UTF8String Time::ToString() const {
  if (!set)
    return UTF8String();
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as "2024-01".
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d",
                fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                fields.tm_hour, fields.tm_min, fields.tm_sec);
  return UTF8String(text);
}

bool operator==(const Time &a, const Time &b) {
  if (a.IsEmpty() || b.IsEmpty())
    return a.IsEmpty() == b.IsEmpty();
  const std::tm &x = a.Fields();
  const std::tm &y = b.Fields();
  return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon &&
         x.tm_mday == y.tm_mday && x.tm_hour == y.tm_hour &&
         x.tm_min == y.tm_min && x.tm_sec == y.tm_sec;
}

} // namespace Vesk
