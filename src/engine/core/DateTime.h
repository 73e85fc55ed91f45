#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace hexfront {

/// A date and a time of day without a time zone, to the millisecond. Add and subtract `std::chrono`
/// durations.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    /// The minimum date: midnight of 1 January of the year 1.
    DateTime() = default;

    /// Parts beyond their range carry over, so month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "yyyy/MM/dd HH:mm:ss" and ISO 8601. Seconds, or the whole time, may be left out. A zone suffix
    /// is passed over: the clock face counts as it is written.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "yyyy/MM/dd HH:mm:ss".
    std::string ToString() const;
    /// Whether `ToString` gives a text that `Parse` reads back: a date of the years 1 to 9999.
    bool IsWritable() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// Monday is 1 and Sunday 7.
    int Weekday() const;

    /// Midnight at the start of this day.
    DateTime Date() const;

    DateTime& operator+=(Duration duration) {
        m_sinceMinimum += duration;
        return *this;
    }
    friend DateTime operator+(DateTime time, Duration duration) { return time += duration; }
    friend DateTime operator-(DateTime time, Duration duration) { return time += -duration; }
    friend Duration operator-(DateTime a, DateTime b) { return a.m_sinceMinimum - b.m_sinceMinimum; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::sys_days Days() const;
    std::chrono::hh_mm_ss<Duration> TimeOfDay() const;

    Duration m_sinceMinimum{0};
};

}  // namespace hexfront
