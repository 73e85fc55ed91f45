/*
 * Checks the remaining-time text of an event banner at the edges of its periods, from one table of
 * dates and expected texts.
 */
#include <gtest/gtest.h>

#include "outgame/event/EventButtonScript.h"

namespace hexfront {
namespace {

TEST(EventBanner, CountsDownToTheLimitAndThenThroughAWeekOfExchange) {
    using namespace std::chrono;
    const DateTime limit(2030, 6, 1, 5);
    const DateTime open = limit - days(90);
    // Opening 90 days ahead leaves a stretch with an empty text before the countdown, which is not
    // the same as no text at all.
    const struct {
        DateTime date;
        std::optional<std::string> text;
    } cases[]{
        {open - seconds(1), std::nullopt},
        {open, ""},
        {limit - days(60), ""},
        {limit - days(60) + seconds(1), "あと 59日"},
        {limit - hours(24), "あと 1日"},
        {limit - hours(23), "あと 23時間"},
        {limit - minutes(40), "あと 0時間"},
        {limit, "報酬引き換え終了まで\nあと 7日"},
        {limit + days(7) - hours(5), "報酬引き換え終了まで\nあと 5時間"},
        {limit + days(7) + seconds(1), std::nullopt},
    };
    // Remaining time is rounded down: one second after the 60-day mark 59 whole days are left, and
    // 40 minutes show as 0 hours. Days give way to hours below 24 hours, and at the limit the
    // count starts again from 7 days.
    for (const auto& c : cases) {
        EXPECT_EQ(EventButtonScript::RemainText(open, limit, c.date), c.text) << c.date.ToString();
    }
}

}  // namespace
}  // namespace hexfront
