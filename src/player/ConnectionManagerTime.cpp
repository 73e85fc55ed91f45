/*
 * Fetches the server's time and brings the save up to it: fuel and ammunition refill, and a new
 * day, week or month begins where one is due. The two public coroutines pass their inner ones to
 * RunOn. The one that gathers the home screen's data awaits the resets first, so it reads a save
 * that is already up to date. The host's own clock plays no part in the resets.
 */
#include <algorithm>

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/PlayerUtil.h"
#include "engine/host/Host.h"
#include "framework/dialogs/WindowManager.h"
#include "player/ConnectionManager.h"
#include "player/Resets.h"
#include "player/RunOn.h"

namespace hexfront {

// Empty both for text that is not a date and for a date whose following resets could not be
// written to the save.
std::optional<DateTime> ConnectionManager::ReadServerTime(std::string_view text) {
    std::optional<DateTime> time = DateTime::Parse(text);
    // Such a time is no more use than one that is no date at all.
    if (time && !HasWritableResets(*time)) time.reset();
    return time;
}

TaskOf<DateTime> ConnectionManager::GetTimeTaskCor() {
    LastGetTime = co_await StreamingAssetManager::WebRequsetCor<DateTime>(
        GameConstance::DATE_URL(), &ReadServerTime, "サーバーの時刻を読み取れませんでした。");
    co_return LastGetTime;
}

DateTime ConnectionManager::GetLocalTime() {
    return Host::Get().Now();
}

TaskOf<TimeUpdate> ConnectionManager::UpdateTimeCor() {
    return RunOn(this, ResetsCor());
}

TaskOf<TimeUpdate> ConnectionManager::ResetsCor() {
    Log::Info("UpdateTimeCor");
    const DateTime now = co_await GetTimeTaskCor();
    UpdateAutoResource(now);

    // Tested before BeginDay and kept, because the caller still needs the answer to decide on a
    // restart. Each period is tested on its own and begun at most once per call, so ten days away
    // begin one new day, not ten.
    const bool isNewDay = IsDailyResetDue(m_saveData.NextDay, now);
    if (isNewDay) {
        m_saveData.BeginDay(now);
        Log::Info("Updat Day {}", m_saveData.NextDay.ToString());
    }
    if (IsWeeklyResetDue(m_saveData.NextWeek, now)) m_saveData.BeginWeek(now);
    if (IsMonthlyResetDue(m_saveData.NextMonth, now)) m_saveData.BeginMonth(now);
    Save();
    co_return {isNewDay, now};
}

TaskOf<std::optional<HomeSceneReceiveData>> ConnectionManager::LoadUserAsync(bool isFirst) {
    return RunOn(this, HomeDataCor(isFirst));
}

TaskOf<std::optional<HomeSceneReceiveData>> ConnectionManager::HomeDataCor(bool isFirst) {
    const TimeUpdate time = co_await ResetsCor();
    Save();
    // A day change during play withholds the home data and restarts the game once the player has
    // closed the dialog. The dialog is not awaited, so the caller gets the empty answer without
    // waiting for it. ResetsCor has already saved the new day, so the load after the restart does
    // not find the same change again.
    if (time.isNewDay && !isFirst) {
        Run(DayResetReboot());
        co_return std::nullopt;
    }
    co_return HomeSceneReceiveData{
        .stamina_base_time = m_saveData.StaminaBaseTime,
        .lastconnect = m_saveData.LastConnect,
        .created = m_saveData.Created,
        .PlayerName = m_saveData.PlayerName,
        .connectTime = time.serverTime,
        .PlayerExp = m_saveData.PlayerExp,
        .quest_id = m_saveData.QuestId,
        .HomeUnitId = m_saveData.HomeUnitId,
        .HomeUnitSkinIndex = m_saveData.HomeUnitSkinIndex,
        .hasAnyCompleteMission = MissionLoad().hasAnyCompleteMission,
    };
}

Task ConnectionManager::DayResetReboot() {
    co_await WindowManager::s_instance->AddCheckWindowCor("日付がかわりましたので再起動を行います。");
    GameConstance::Reboot();
}

// Returns the times as they stood before this update, which is why they are copied first.
HomeSceneReceiveData ConnectionManager::UpdateAutoResource(DateTime nowTime) {
    constexpr int kGainPerMinute = 3;

    HomeSceneReceiveData before{
        .stamina_base_time = m_saveData.StaminaBaseTime,
        .lastconnect = m_saveData.LastConnect,
        .created = m_saveData.Created,
        .quest_id = m_saveData.QuestId,
    };
    Log::Info("{}", m_saveData.StaminaBaseTime.ToString());
    m_saveData.LastConnect = nowTime;
    // Counted from there, fuel and ammunition would never build up again.
    if (IsBeyondDrift(m_saveData.StaminaBaseTime, nowTime)) m_saveData.StaminaBaseTime = nowTime;
    // Whole minutes only. A base time up to a day ahead of the server gives zero or fewer minutes,
    // and the next test then leaves it alone until the server's time has passed it.
    const auto minutes =
        std::chrono::duration_cast<std::chrono::minutes>(nowTime - m_saveData.StaminaBaseTime);
    // Below a minute the base time stays put, so frequent calls lose nothing. After 150 seconds
    // two minutes are paid, the base moves on by two, and 30 seconds remain.
    if (minutes.count() < 1) return before;

    // The product is formed in the wide type of the minute count and only then narrowed, so a very
    // long absence clamps instead of wrapping. 90 minutes give 270.
    const int gain = Saturate(minutes.count() * kGainPerMinute);
    // Each stock has its own room: with a cap of 1500 and 1400 held, a gain of 270 adds only 100.
    // The base time moves on even when both are full, so time spent at the cap is not saved up.
    for (const int itemId : {item::kFuel, item::kAmmo}) {
        // A stock that rewards have taken above the cap stays as it is.
        AddItemCheckSafe(itemId, std::min(gain, MaxItemCount() - LoadItemValue(itemId)));
    }
    // The odd seconds count toward the next minute.
    m_saveData.StaminaBaseTime += minutes;
    Log::Info("Update {}", m_saveData.StaminaBaseTime.ToString());
    return before;
}

// Level 1 allows 1500 and level 10 allows 6000. The refill stops here, but a stock may lie above
// it.
int ConnectionManager::MaxItemCount() const {
    constexpr int kBase = 1000;
    constexpr int kPerLevel = 500;
    return kBase + kPerLevel * PlayerUtil::CalcLevel(m_saveData.PlayerExp);
}

// A mission period ends at the next reset of its kind; any other type gets a default DateTime.
DateTime ConnectionManager::LoadLimitTime(int type) const {
    switch (type) {
        case mission_type::kDaily: return m_saveData.NextDay;
        case mission_type::kWeekly: return m_saveData.NextWeek;
        case mission_type::kMonthly: return m_saveData.NextMonth;
        default: return {};
    }
}

}  // namespace hexfront
