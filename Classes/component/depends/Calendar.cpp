/*
 * Reads the device clock as a millisecond count and splits such counts into calendar fields with
 * std::chrono. The current date and its text form both go through convertToDate, so they share the
 * fixed zone.
 */
#include "Classes/component/depends/Calendar.h"

#include <chrono>

#include "engine/core/Format.h"
#include "engine/device/Device.h"

namespace velmaroth {
namespace {

namespace chrono = std::chrono;

constexpr int kStudioZoneHours = 8;

}  // namespace

std::int64_t Calendar::currentTimeMillis() {
  return chrono::floor<chrono::milliseconds>(Device::current().now().time_since_epoch()).count();
}

Calendar::kDate Calendar::currentTimeDate() {
  return convertToDate(currentTimeMillis(), kStudioZoneHours);
}

std::string Calendar::getCurrentTimeFormat(const std::string& pattern) {
  return convertToDateFormat(currentTimeDate(), pattern);
}

Calendar::kDate Calendar::convertToDate(std::int64_t milliseconds, int zoneHours) {
  // The zone is added before the split, so timestamp 0 with zone 8 gives 1970-01-01 08:00:00,
  // while the milliseconds field keeps the unshifted value. Flooring rounds towards the past: -1
  // in zone 0 is 23:59:59 on 31 December 1969.
  const chrono::sys_seconds moment{chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds)) +
                                   chrono::hours(zoneHours)};
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss time{moment - midnight};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          milliseconds};
}

std::string Calendar::convertToDateFormat(const kDate& date, const std::string& pattern) {
  return format(pattern, date.year, date.month, date.day, date.hour, date.minute, date.second);
}

// Only year, month and day count. 1 January of year 1 gives 0, and 1 January of year 2 gives 365.
int Calendar::absDay(const kDate& date) {
  const chrono::sys_days first{chrono::year(1) / 1 / 1};
  return static_cast<int>((chrono::sys_days{chrono::year(date.year) / date.month / date.day} - first).count());
}

}  // namespace velmaroth
