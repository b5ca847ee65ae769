/*
 * Converts between calendar fields, Unix time, ticks and text around a single count of seconds
 * since the start of the year 1. Calendar fields come from the C library by way of Unix time,
 * while the time of day is plain arithmetic on dayNumber. Only local and unixFromLocal consult the
 * time zone.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>
#include <cstdio>
#include <ctime>

namespace {

// Seconds from the start of the year 1 to that of 1970.
constexpr std::int64_t unixEpoch = 62135596800;
constexpr std::int64_t ticksPerSecond = 10'000'000;

std::tm fieldsOf(const DateTime& value) {
    const std::time_t seconds = value.unixFromUtc();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    seconds_ = timegm(&fields) + unixEpoch;
}

DateTime DateTime::local(std::int64_t unixSeconds) {
    // localtime_r, unlike localtime, need not load the time zone itself.
    tzset();
    const std::time_t seconds = unixSeconds;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // Adding the offset in force at that instant makes the UTC fields read as local time: Unix
    // time 0 at one hour east becomes 01:00.
    return utc(unixSeconds + fields.tm_gmtoff);
}

DateTime DateTime::utc(std::int64_t unixSeconds) {
    return DateTime().plusSeconds(unixEpoch + unixSeconds);
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    // Fractions of a second are dropped.
    return DateTime().plusSeconds(ticks / ticksPerSecond);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::string full(text);
    if (full.find('T') == std::string::npos) full += "T00:00:00";
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(full.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return std::nullopt;
    }
    const DateTime value(year, month, day, hour, minute, second);
    // The scan accepts loose input and the constructor carries over, so only an exact round trip
    // counts. "2027-02-30" becomes 2 March and is refused, as are "2027-3-1" and trailing
    // characters.
    return value.text() == full ? std::optional(value) : std::nullopt;
}

std::int64_t DateTime::unixFromLocal() const {
    std::tm fields = fieldsOf(*this);
    // fieldsOf leaves this at 0, meaning standard time; -1 makes mktime work out whether daylight
    // saving applies, without which summer times would be off.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::int64_t DateTime::unixFromUtc() const {
    return seconds_ - unixEpoch;
}

std::int64_t DateTime::ticks() const {
    return seconds_ * ticksPerSecond;
}

std::string DateTime::text() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

int DateTime::year() const {
    return fieldsOf(*this).tm_year + 1900;
}

int DateTime::month() const {
    return fieldsOf(*this).tm_mon + 1;
}

int DateTime::day() const {
    return fieldsOf(*this).tm_mday;
}

int DateTime::dayOfYear() const {
    return fieldsOf(*this).tm_yday + 1;
}

Weekday DateTime::weekday() const {
    return static_cast<Weekday>(fieldsOf(*this).tm_wday);
}

std::int64_t DateTime::dayNumber() const {
    // Division truncates towards zero, so a negative remainder takes one more day off: -1 second
    // is day -1, and secondOfDay is then 86399.
    return seconds_ / secondsPerDay - (seconds_ % secondsPerDay < 0);
}

DateTime DateTime::plusSeconds(std::int64_t seconds) const {
    DateTime result;
    result.seconds_ = seconds_ + seconds;
    return result;
}
