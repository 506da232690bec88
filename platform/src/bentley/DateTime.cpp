/*
 * Keeps date and time fields as given, even when out of range, and records at construction whether
 * they form a real Gregorian date and time.
 */
#include "Bentley/DateTime.h"

namespace Bentley {
namespace {

bool IsLeapYear(int year) {
  // 2000 is a leap year, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30,
                                    31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

DateTime::DateTime(Kind kind, Int16 year, UInt8 month, UInt8 day, UInt8 hour,
                   UInt8 minute, UInt8 second, UInt16 millisecond)
    : m_info(kind), m_year(year), m_month(month), m_day(day), m_hour(hour),
      m_minute(minute), m_second(second), m_millisecond(millisecond) {
  // The month test must precede DaysInMonth, whose table lookup is only in bounds for months 1 to
  // 12.
  m_valid = month >= 1 && month <= 12 && day >= 1 &&
            day <= DaysInMonth(year, month) && hour < 24 && minute < 60 &&
            second < 60 && millisecond < 1000;
}

bool operator==(const DateTime& a, const DateTime& b) {
  // Compares stored fields without converting between kinds, so two invalid values with the same
  // fields are equal.
  return a.m_valid == b.m_valid && a.m_info.GetKind() == b.m_info.GetKind() &&
         a.m_year == b.m_year && a.m_month == b.m_month && a.m_day == b.m_day &&
         a.m_hour == b.m_hour && a.m_minute == b.m_minute &&
         a.m_second == b.m_second && a.m_millisecond == b.m_millisecond;
}

} // namespace Bentley
