// DateTime: a calendar date and time of day with its kind (UTC or local).
//
// The kind is told by `DateTime::Info::GetKind`: `Kind::Utc` (1) is UTC; the
// system treats every other kind as local time. A default-constructed DateTime
// is not valid (`IsValid` false).
#pragma once

#include "Bentley/Bentley.h"

namespace Bentley {

class DGNPLATFORM_EXPORT DateTime {
public:
  enum class Kind : int {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
  };

  /// The kind of a DateTime.
  class Info {
  public:
    constexpr Info() = default;
    constexpr explicit Info(Kind kind) : m_kind(kind) {}
    constexpr Kind GetKind() const { return m_kind; }

  private:
    Kind m_kind = Kind::Unspecified;
  };

  DateTime() = default;
  /// A date and time; month and day are 1-based. Values out of range (month
  /// 13, February 30th, hour 24, ...) give an invalid DateTime.
  DateTime(Kind kind, Int16 year, UInt8 month, UInt8 day, UInt8 hour = 0,
           UInt8 minute = 0, UInt8 second = 0, UInt16 millisecond = 0);

  bool IsValid() const { return m_valid; }
  Info GetInfo() const { return m_info; }
  Int16 GetYear() const { return m_year; }
  /// 1 to 12.
  UInt8 GetMonth() const { return m_month; }
  /// 1 to 31.
  UInt8 GetDay() const { return m_day; }
  UInt8 GetHour() const { return m_hour; }
  UInt8 GetMinute() const { return m_minute; }
  UInt8 GetSecond() const { return m_second; }
  UInt16 GetMillisecond() const { return m_millisecond; }

  friend bool operator==(const DateTime& a, const DateTime& b);
  friend bool operator!=(const DateTime& a, const DateTime& b) {
    return !(a == b);
  }

private:
  bool m_valid = false;
  Info m_info;
  Int16 m_year = 0;
  UInt8 m_month = 0;
  UInt8 m_day = 0;
  UInt8 m_hour = 0;
  UInt8 m_minute = 0;
  UInt8 m_second = 0;
  UInt16 m_millisecond = 0;
};

} // namespace Bentley
