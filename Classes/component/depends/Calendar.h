// The device's wall clock, and Gregorian dates. The helpers inherit these operations.
#pragma once

#include <cstdint>
#include <string>

namespace velmaroth {

class Calendar {
 public:
  struct kDate {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t milliseconds = 0;  ///< the timestamp that the date was made from
  };

  /// Since 1970, UTC.
  static std::int64_t currentTimeMillis();
  static std::string currentTimeMillisString() { return std::to_string(currentTimeMillis()); }
  /// Eight hours ahead of UTC, whatever the device's zone.
  static kDate currentTimeDate();
  static std::string getCurrentTimeFormat(const std::string& pattern);

  static kDate convertToDate(std::int64_t milliseconds, int zoneHours);
  /// The printf pattern is given year, month, day, hour, minute and second, in that order.
  static std::string convertToDateFormat(const kDate& date, const std::string& pattern);
  /// Days since 1 January of year 1.
  static int absDay(const kDate& date);
};

}  // namespace velmaroth
