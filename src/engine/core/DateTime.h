#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and a clock face, to the second, with no time zone. Adding days therefore keeps the time of
/// day across a daylight-saving change; the zone matters only in the conversions to and from Unix time.
class DateTime {
public:
    static constexpr std::int64_t secondsPerDay = 86400;

    /// Midnight at the start of 1 January of the year 1.
    DateTime() = default;
    /// Values beyond their range carry over: month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime local(std::int64_t unixSeconds);
    static DateTime utc(std::int64_t unixSeconds);
    /// Ticks are units of 100 ns since the start of the year 1.
    static DateTime fromTicks(std::int64_t ticks);
    /// "2027-03-01T10:00:00" or "2027-03-01"; nothing unless it is a real date.
    static std::optional<DateTime> parse(std::string_view text);

    std::int64_t unixFromLocal() const;
    std::int64_t unixFromUtc() const;
    std::int64_t ticks() const;
    /// "2027-03-01T10:00:00".
    std::string text() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return secondOfDay() / 3600; }
    int minute() const { return secondOfDay() / 60 % 60; }
    int second() const { return secondOfDay() % 60; }
    int secondOfDay() const { return static_cast<int>(seconds_ - dayNumber() * secondsPerDay); }
    /// From 1.
    int dayOfYear() const;
    Weekday weekday() const;
    /// Whole days since the start of the year 1.
    std::int64_t dayNumber() const;

    /// The same day at midnight.
    DateTime date() const { return plusSeconds(-secondOfDay()); }
    DateTime plusSeconds(std::int64_t seconds) const;
    DateTime plusDays(std::int64_t days) const { return plusSeconds(days * secondsPerDay); }
    /// In seconds.
    std::int64_t operator-(const DateTime& other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const =
        default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads the defaulted form

private:
    std::int64_t seconds_ = 0;
};
