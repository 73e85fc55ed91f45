#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "player/PlatoonData.h"
#include "player/ScenarioFlag.h"
#include "player/UnitData.h"

namespace hexfront {

/// Everything that the player has. Screens read it; only `ConnectionManager` changes it.
struct SaveData {
    using ScenarioFlag = hexfront::ScenarioFlag;

    /// By the indexes of `counter`.
    using Counters = std::array<int, 64>;
    /// By an offer's position in its shop.
    using BuyCounts = std::array<int, 12>;
    /// By item id, or by unit id for parts.
    using Stock = std::array<int, 256>;
    /// By quest id; above 0 once the quest is cleared.
    using QuestFlags = std::array<int, 256>;

    static constexpr int kFirstHomeUnit = 1;
    static constexpr int kMaxItemCount = 9'999'999;

    SaveData() = default;
    /// A new player's record.
    explicit SaveData(DateTime nowTime) { SetDate(nowTime); }

    static void Describe(Fields<SaveData>& fields);

    /// Starts every date, and with them a new day, week and month, at `nowTime`.
    void SetDate(DateTime nowTime);

    /// Each sets the time of its next reset, and clears the period's counters, missions and shop.
    void BeginDay(DateTime nowTime);
    void BeginWeek(DateTime nowTime);
    void BeginMonth(DateTime nowTime);

    /// The dates are stored as their mirrors. False, with no mirror changed, when a date is one that no
    /// mirror could hold.
    bool WriteMirrors();
    /// A mirror that is no date has every date start at `nowTime`.
    void ReadMirrors(DateTime nowTime);

    /// Brings what a stored text holds into the ranges that the rules and the screens count on.
    void Repair();

    void AddFlagCount(int index, int count);

    /// `shopItemId` is the offer's position in its shop.
    void AddShopItemLimit(int shopItemId, int shopIndex, int value);
    int GetShopItemLimit(int shopItemId, int shopIndex) const;
    /// An event's shop never resets.
    void ResetShop(int shopIndex);

    bool operator==(const SaveData&) const = default;

    std::array<bool, 512> ScenarioFlags{};  ///< The scripts seen, by talk index and `ScenarioFlag` alike.
    std::array<bool, 256> SkinFlags{};      ///< The looks owned.
    DateTime Created;
    std::string Id;
    int QuestId = 0;         ///< The quest that was begun and has not ended, or 0.
    int PlatoonIndex_1 = 0;  ///< The platoon that is out on it.
    DateTime LastConnect;
    DateTime StaminaBaseTime;  ///< Fuel and ammunition have been paid out up to this time.
    DateTime NextDay;
    DateTime NextWeek;
    DateTime NextMonth;
    DateTime NextLoginBonus;
    int TenthGachaCount = 0;
    std::string Created_t;
    std::string LastConnect_t;
    std::string StaminaBaseTime_t;
    std::string NextDay_t;
    std::string NextWeek_t;
    std::string NextMonth_t;
    std::string NextLoginBonus_t;
    std::vector<std::string> Gifts;  ///< The keys of the gifts received.
    bool IsTutorialEnd = false;
    int HomeUnitId = kFirstHomeUnit;
    int HomeUnitSkinIndex = 0;
    int PlayerExp = 0;
    int ScenarioProgress = -1;
    std::array<bool, 512> MissionFlag{};  ///< The rewards taken, by mission id.
    Counters FlagDayCounts{};
    Counters FlagWeekCounts{};
    Counters FlagMonthCounts{};
    Counters FlagAllCounts{};
    std::string PlayerName;
    std::array<UnitData, 128> unitArray{};  ///< By unit id.
    Stock items{};
    Stock unitParts{};
    std::vector<PlatoonData> platoons;  ///< In the order in which each was first stored.
    QuestFlags questFlags{};
    BuyCounts ShopLimitsDayly{};
    BuyCounts ShopLimitsWeekly{};
    bool IsLoginBonus = false;
    int AgreeRule = 0;

private:
    void ClearMissions(int missionType);

    /// By shop, then by position.
    std::map<int, std::map<int, int>> ShopEventLimits;
};

}  // namespace hexfront
