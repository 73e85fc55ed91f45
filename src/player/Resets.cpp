#include "player/Resets.h"

#include <algorithm>
#include <array>

namespace hexfront {
namespace {

constexpr int kResetHour = 5;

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

bool HasWritableResets(DateTime now) {
    return std::ranges::all_of(std::array{NextDailyReset(now), NextWeeklyReset(now), NextMonthlyReset(now)},
                               &DateTime::IsWritable);
}

}  // namespace hexfront
