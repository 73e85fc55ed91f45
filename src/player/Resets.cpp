#include "player/Resets.h"

#include <algorithm>
#include <array>

namespace hexfront {
namespace {

constexpr int kResetHour = 5;

/// How far a clock may run fast and still place a reset that stands.
constexpr std::chrono::days kDrift{1};

/// Due at its time, or when it lies further ahead than `reach`, the farthest that its rule places it.
bool IsDue(DateTime next, DateTime now, DateTime::Duration reach) {
    return next <= now || IsBeyondDrift(next - reach, now);
}

DateTime ResetAfterDays(DateTime now, int days) {
    return now.Date() + std::chrono::days(days) + std::chrono::hours(kResetHour);
}

}  // namespace

DateTime NextDailyReset(DateTime now) {
    return ResetAfterDays(now, now.Hour() < kResetHour ? 0 : 1);
}

DateTime NextWeeklyReset(DateTime now) {
    constexpr int kNextMonday = 8;
    return ResetAfterDays(now, kNextMonday - now.Weekday());
}

DateTime NextMonthlyReset(DateTime now) {
    return {now.Year(), now.Month() + 1, 1, kResetHour};
}

bool IsBeyondDrift(DateTime kept, DateTime now) {
    return kept - now > kDrift;
}

// The farthest that each rule places its reset: a day ahead from 05:00, the next Monday's from the small
// hours of a Monday, and the next 1st's from those of the 1st of a month of 31 days.
bool IsDailyResetDue(DateTime next, DateTime now) {
    return IsDue(next, now, std::chrono::days(1));
}

bool IsWeeklyResetDue(DateTime next, DateTime now) {
    return IsDue(next, now, std::chrono::days(7) + std::chrono::hours(kResetHour));
}

bool IsMonthlyResetDue(DateTime next, DateTime now) {
    return IsDue(next, now, std::chrono::days(31) + std::chrono::hours(kResetHour));
}

bool HasWritableResets(DateTime now) {
    return std::ranges::all_of(std::array{NextDailyReset(now), NextWeeklyReset(now), NextMonthlyReset(now)},
                               &DateTime::IsWritable);
}

}  // namespace hexfront
