//===- DGNPropertyUtilTime.cpp - EC date-times as host times --------------===//

#include "properties/DGNPropertyUtilTime.h"

namespace Vesk {

namespace {

// The time value of local fields; false when mktime cannot place them.
// mktime answers -1 both for failure and for one second before the epoch;
// it writes tm_wday only when it succeeds, which tells the two apart.
bool LocalTimeValue(std::tm fields, std::time_t &value) {
  fields.tm_wday = -1;
#if defined(_WIN32)
  value = static_cast<std::time_t>(_mktime64(&fields));
#else
  value = std::mktime(&fields);
#endif
  return !(value == static_cast<std::time_t>(-1) && fields.tm_wday == -1);
}

bool UtcFields(std::time_t value, std::tm &fields) {
#if defined(_WIN32)
  __time64_t wide = value;
  return _gmtime64_s(&fields, &wide) == 0;
#else
  return gmtime_r(&value, &fields) != nullptr;
#endif
}

} // namespace

bool DGNPropertyUtil::LocalFieldsToUtc(std::tm &fields) {
  std::time_t value = 0;
  std::tm utc{};
  if (!LocalTimeValue(fields, value) || !UtcFields(value, utc))
    return false;
  fields = utc;
  return true;
}

std::tm DGNPropertyUtil::DateTimeFields(const Bentley::DateTime &value) {
  std::tm fields{};
  fields.tm_year = value.GetYear() - 1900;
  fields.tm_mon = value.GetMonth() - 1;
  fields.tm_mday = value.GetDay();
  fields.tm_hour = value.GetHour();
  fields.tm_min = value.GetMinute();
  fields.tm_sec = value.GetSecond();
  fields.tm_isdst = -1;
  if (value.GetInfo().GetKind() != Bentley::DateTime::Kind::Utc)
    LocalFieldsToUtc(fields);
  return fields;
}

} // namespace Vesk
