/*
 * Works out when days, weeks and months begin anew, and what a record does when the server's time
 * moves on, jumps ahead or goes back. The first tests call the reset functions directly with
 * tables of dates. The fixture sets the server's time in m_host.now, runs the time update and
 * loads the stored text again, so a reset counts only once it is saved. Fuel and ammunition follow
 * a base time of their own, which moves on by the minutes already paid out.
 */
#include "player/Resets.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

using namespace std::chrono_literals;

TEST(Resets, FallAtFiveEachDayEachMondayAndEachFirst) {
    // The columns hold dates, and the loop adds the five hours. A reset lies strictly after the
    // given time: at 04:59:59 it is still today's, at 05:00:00 it is tomorrow's. Weeks and months
    // go by the date alone, so at 03:00 on a Monday the 1st the daily reset is two hours away, but
    // the others are a week and a month on.
    const struct {
        const char *now, *day, *week, *month;
    } cases[]{
        {"2030/03/05 04:59:59", "2030/03/05", "2030/03/11", "2030/04/01"},
        {"2030/03/05 05:00:00", "2030/03/06", "2030/03/11", "2030/04/01"},
        {"2030/03/09 12:00:00", "2030/03/10", "2030/03/11", "2030/04/01"},  // A Saturday.
        {"2030/03/10 23:59:59", "2030/03/11", "2030/03/11", "2030/04/01"},
        {"2030/04/01 03:00:00", "2030/04/01", "2030/04/08", "2030/05/01"},  // A Monday and a 1st.
        {"2030/12/31 12:00:00", "2031/01/01", "2031/01/06", "2031/01/01"},
        {"2032/02/28 12:00:00", "2032/02/29", "2032/03/01", "2032/03/01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextDailyReset(Date(c.now)), Date(c.day) + 5h) << c.now;
        EXPECT_EQ(NextWeeklyReset(Date(c.now)), Date(c.week) + 5h) << c.now;
        EXPECT_EQ(NextMonthlyReset(Date(c.now)), Date(c.month) + 5h) << c.now;
    }
}

TEST(Resets, AServerTimeIsTakenOnlyWhileTheSaveCouldHoldItsResets) {
    // The monthly reset sets the limit, as it can lie farthest ahead: the last second of November
    // 9999 leads to the 1st of December, which still fits in four digits. Text that is no date
    // gives an empty result instead of a default time.
    const struct {
        const char* text;
        bool isTaken;
    } cases[]{
        {"2030/03/05 12:00:00", true},  {"0001/01/01 00:00:00", true},   {"9999/11/30 23:59:59", true},
        {"9999/12/01 00:00:00", false},  // The next month is past 9999.
        {"9999/12/31 23:59:59", false}, {"10000/01/01 05:00:00", false}, {"tomorrow", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConnectionManager::ReadServerTime(c.text).has_value(), c.isTaken) << c.text;
    }
}

class GameTime : public RulesTest {
protected:
    // The two times of a case, and for each period whether the update is expected to start it
    // anew.
    struct Resets {
        const char *before, *now;
        bool day, week, month;
    };

    /// Makes the record at `before`, runs the time update at `now`, and checks which periods began anew.
    void ExpectResets(const Resets& c) {
        SCOPED_TRACE(c.now);
        // Every period starts out used: one purchase counted, the missions flagged as taken, and
        // one sale in each of three shops. A cleared period then reads 0 and a kept one 1, so
        // clearing too much shows as well as clearing too little.
        Edit([&c](SaveData& record) {
            record = SaveData(Date(c.before));
            record.AddFlagCount(counter::kPurchases, 1);
            record.MissionFlag.fill(true);
            for (const int shopIndex : {0, 1, 5}) record.AddShopItemLimit(0, shopIndex, 1);
        });
        m_host.now = Date(c.now);
        // A new week or month alone does not count as a new day.
        EXPECT_EQ(Await(Service().UpdateTimeCor()).isNewDay, c.day);
        EXPECT_EQ(ConnectionManager::LastGetTime, m_host.now);

        // What counts is what a restart would find.
        LogIn(StoredText());
        const MissionDatum missions = Service().MissionLoad();
        // The fourth type of mission has no period, so it must keep its progress whatever the
        // dates are.
        const std::array isCleared{c.day, c.week, c.month, false};
        for (std::size_t type = 0; type < isCleared.size(); ++type) {
            EXPECT_EQ(missions.data[type].progress, isCleared[type] ? 0 : 1) << type;
            EXPECT_EQ(missions.data[type].isAlyreadyGet, !isCleared[type]) << type;
        }
        EXPECT_EQ(Record().GetShopItemLimit(0, shop::kDaily), c.day ? 0 : 1);
        EXPECT_EQ(Record().GetShopItemLimit(0, shop::kWeekly), c.week ? 0 : 1);
        // This shop's count follows none of the three periods.
        EXPECT_EQ(Record().GetShopItemLimit(0, 5), 1);
        // A period that began anew gets its next reset from the new time; an untouched one keeps
        // the reset placed when the record was made.
        EXPECT_EQ(Service().LoadLimitTime(0), NextDailyReset(Date(c.day ? c.now : c.before)));
        EXPECT_EQ(Service().LoadLimitTime(1), NextWeeklyReset(Date(c.week ? c.now : c.before)));
        EXPECT_EQ(Service().LoadLimitTime(2), NextMonthlyReset(Date(c.month ? c.now : c.before)));
    }
};

TEST_F(GameTime, EachResetClearsItsOwnPeriodOnly) {
    // Pairs one second apart show that each reset falls exactly at five. March 11th is a Monday
    // and May 1st a Wednesday, so the week and the month are seen to turn separately. In the last
    // row time runs back by more than a year, and the resets, now too far ahead, are placed again.
    const Resets cases[]{
        {"2030/03/05 12:00", "2030/03/06 04:59:59", false, false, false},
        {"2030/03/05 12:00", "2030/03/06 05:00:00", true, false, false},
        {"2030/03/10 20:00", "2030/03/11 04:59:59", false, false, false},
        {"2030/03/10 20:00", "2030/03/11 05:00:00", true, true, false},
        {"2030/04/30 20:00", "2030/05/01 04:59:59", false, false, false},
        {"2030/04/30 20:00", "2030/05/01 05:00:00", true, false, true},
        {"2030/03/05 12:00", "2031/07/17 04:30:00", true, true, true},
        {"2030/03/05 12:00", "2029/01/01 12:00:00", true, true, true},
    };
    for (const Resets& c : cases) ExpectResets(c);
}

TEST_F(GameTime, AResetThatAWrongServerTimePutFarAheadIsPlacedAgainAtTheNextUpdate) {
    // Each record was made by a clock that ran fast, up to a day more than its rule can place a reset.
    const Resets cases[]{
        {"9999/11/30 12:00:00", "2030/03/05 12:00:00", true, true, true},
        {"2030/03/05 05:00:00", "2030/03/04 05:00:00", false, false, false},
        {"2030/03/05 05:00:00", "2030/03/04 04:59:59", true, false, false},
        {"2030/03/11 00:00:00", "2030/03/10 00:00:00", false, false, false},  // A Monday.
        {"2030/03/11 00:00:00", "2030/03/09 23:59:59", false, true, false},
        {"2030/03/01 00:00:00", "2030/02/28 00:00:00", false, false, false},  // The 1st of 31 days.
        {"2030/03/01 00:00:00", "2030/02/27 23:59:59", false, false, true},
    };
    for (const Resets& c : cases) ExpectResets(c);
}

TEST_F(GameTime, FuelAndAmmunitionBuildUpByWholeMinutesToTheCap) {
    // Three units a minute: 179 seconds pay two minutes, so 1490 becomes 1496, while 1496 stops at
    // 1500. A stock already above the cap is not cut down, but its time is still used up. The last
    // case would gain 3,888,000,000, more than an int can hold.
    const struct {
        std::chrono::seconds passed;
        int before, after;
        std::chrono::minutes paid;
    } cases[]{
        {59s, 0, 0, 0min},        {179s, 1490, 1496, 2min},
        {179s, 1496, 1500, 2min}, {10min, 2000, 2000, 10min},
        {-3h, 5, 5, 0min},        {std::chrono::days(900'000), 0, 1500, std::chrono::days(900'000)},
    };
    for (const auto& c : cases) {
        // Read in each round, because the round before moved it.
        const DateTime base = Record().StaminaBaseTime;
        Service().SetItemValue(item::kFuel, c.before);
        Service().SetItemValue(item::kAmmo, c.before);
        Service().UpdateAutoResource(base + c.passed);
        EXPECT_EQ(Service().LoadItemValue(item::kFuel), c.after) << c.passed.count();
        EXPECT_EQ(Service().LoadItemValue(item::kAmmo), c.after) << c.passed.count();
        // The base moves by the minutes paid and not by the time passed, so the odd 59 seconds
        // count towards the next update. Time that runs back leaves the base where it is.
        EXPECT_EQ(Record().StaminaBaseTime, base + c.paid) << c.passed.count();
    }
}

TEST_F(GameTime, FuelAndAmmunitionThatAWrongServerTimePutFarAheadBuildUpAgainFromTheServersTime) {
    const DateTime now = Date("2030/03/05 12:00:00");
    Service().SetItemValue(item::kFuel, 0);
    // The second time is one second more than a day ahead, just past the limit. Both are replaced
    // by the server's time, without paying anything for the gap.
    for (const char* wrong : {"9999/11/30 12:00:00", "2030/03/06 12:00:01"}) {
        Edit([wrong](SaveData& record) { record.StaminaBaseTime = Date(wrong); });
        Service().UpdateAutoResource(now);
        EXPECT_EQ(Record().StaminaBaseTime, now) << wrong;
    }
    Service().UpdateAutoResource(now + 10min);
    // Ten minutes at three a minute, counted from the corrected base.
    EXPECT_EQ(Service().LoadItemValue(item::kFuel), 30);

    // A clock that ran fast by a day at most only holds the count back until the server's time catches up.
    Edit([now](SaveData& record) { record.StaminaBaseTime = now + std::chrono::days(1); });
    Service().UpdateAutoResource(now + 10min);
    EXPECT_EQ(Record().StaminaBaseTime, now + std::chrono::days(1));
}

TEST_F(GameTime, TheFirstHomeVisitTakesANewDayInItsStride) {
    Edit([](SaveData& record) {
        record = SaveData(Date("2030/03/31 23:00"));
        record.PlayerName = "隊長";
        record.PlayerExp = 300;
    });
    m_host.now = Date("2030/04/01 05:30");
    // A daily and a monthly reset lie between the two times, yet there is a result. With false in
    // place of true, a new day gives none and asks for a restart.
    const HomeSceneReceiveData home = Await(Service().LoadUserAsync(true)).value();
    EXPECT_EQ(std::tuple(home.PlayerName, home.PlayerExp, home.connectTime),
              std::tuple("隊長", 300, m_host.now));
    // From 23:00 to 05:30 are 390 minutes, paid at three each; the 1170 stay below the cap.
    EXPECT_EQ(Service().LoadItemValue(item::kFuel), 390 * 3);
    EXPECT_EQ(Service().MaxItemCount(), 2500);
}

}  // namespace
}  // namespace hexfront
