/*
 * Keeps the player's record in order from load to store: it names the stored fields, carries dates
 * to and from text, starts new periods, counts flags and purchases, and pulls loaded values back
 * into range. The DateTime members are not stored themselves, so WriteMirrors has to run before
 * the record is written and ReadMirrors after it is read. One unreadable date leads through
 * SetDate to a fresh day, week and month, with their counters cleared. Daily and weekly purchases
 * sit in fixed arrays, those of other shops in a map that grows on demand.
 */
#include "player/SaveData.h"

#include <algorithm>
#include <span>

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "player/Resets.h"

namespace hexfront {
namespace {

// Pairs a date with the text that stores it, as member pointers, so that one loop can serve them
// all.
struct MirroredDate {
    DateTime SaveData::*date;
    std::string SaveData::*mirror;
};

// SetDate, WriteMirrors and ReadMirrors go by this table, so a date left out of it would not reach
// its text or come back from it.
constexpr std::array kDates{
    MirroredDate{&SaveData::Created, &SaveData::Created_t},
    MirroredDate{&SaveData::LastConnect, &SaveData::LastConnect_t},
    MirroredDate{&SaveData::StaminaBaseTime, &SaveData::StaminaBaseTime_t},
    MirroredDate{&SaveData::NextDay, &SaveData::NextDay_t},
    MirroredDate{&SaveData::NextWeek, &SaveData::NextWeek_t},
    MirroredDate{&SaveData::NextMonth, &SaveData::NextMonth_t},
    MirroredDate{&SaveData::NextLoginBonus, &SaveData::NextLoginBonus_t},
};

// Does nothing where ElementAt finds no element, so callers need not check the index first.
void AddAt(std::span<int> counts, int index, int amount) {
    if (int* count = ElementAt(counts, index)) *count = SaturatingAdd(*count, amount);
}

// Without `highest` this removes negatives and nothing else. With kMaxItemCount, -5 becomes 0 and
// 12,000,000 becomes 9,999,999.
void ClampEach(std::span<int> values, int highest = std::numeric_limits<int>::max()) {
    for (int& value : values) value = std::clamp(value, 0, highest);
}

void RepairUnit(UnitData& unit) {
    for (int* count : {&unit.exp, &unit.friendShipPoint, &unit.breakthroughCount})
        *count = std::max(*count, 0);
    // Levels run from 0 to 4, so a stored 7 becomes 4.
    ClampEach(unit.SkillLevel, UnitData::kMaxSkillLevel);
    if (unit.GetUnitSkin() == nullptr) unit.unitSkinIndex = 0;
}

}  // namespace

// The DateTime members are left out because their `_t` texts stand in for them.
void SaveData::Describe(Fields<SaveData>& fields) {
    fields.Add("ScenarioFlags", &SaveData::ScenarioFlags)
        .Add("SkinFlags", &SaveData::SkinFlags)
        .Add("Id", &SaveData::Id)
        .Add("QuestId", &SaveData::QuestId)
        .Add("PlatoonIndex_1", &SaveData::PlatoonIndex_1)
        .Add("TenthGachaCount", &SaveData::TenthGachaCount)
        .Add("Created_t", &SaveData::Created_t)
        .Add("LastConnect_t", &SaveData::LastConnect_t)
        .Add("StaminaBaseTime_t", &SaveData::StaminaBaseTime_t)
        .Add("NextDay_t", &SaveData::NextDay_t)
        .Add("NextWeek_t", &SaveData::NextWeek_t)
        .Add("NextMonth_t", &SaveData::NextMonth_t)
        .Add("NextLoginBonus_t", &SaveData::NextLoginBonus_t)
        .Add("Gifts", &SaveData::Gifts)
        .Add("IsTutorialEnd", &SaveData::IsTutorialEnd)
        .Add("HomeUnitId", &SaveData::HomeUnitId)
        .Add("HomeUnitSkinIndex", &SaveData::HomeUnitSkinIndex)
        .Add("PlayerExp", &SaveData::PlayerExp)
        .Add("ScenarioProgress", &SaveData::ScenarioProgress)
        .Add("MissionFlag", &SaveData::MissionFlag)
        .Add("FlagDayCounts", &SaveData::FlagDayCounts)
        .Add("FlagWeekCounts", &SaveData::FlagWeekCounts)
        .Add("FlagMonthCounts", &SaveData::FlagMonthCounts)
        .Add("FlagAllCounts", &SaveData::FlagAllCounts)
        .Add("PlayerName", &SaveData::PlayerName)
        .Add("unitArray", &SaveData::unitArray)
        .Add("items", &SaveData::items)
        .Add("unitParts", &SaveData::unitParts)
        .Add("platoons", &SaveData::platoons)
        .Add("questFlags", &SaveData::questFlags)
        .Add("ShopLimitsDayly", &SaveData::ShopLimitsDayly)
        .Add("ShopLimitsWeekly", &SaveData::ShopLimitsWeekly)
        .Add("IsLoginBonus", &SaveData::IsLoginBonus)
        .Add("AgreeRule", &SaveData::AgreeRule)
        .Add("ShopEventLimits", &SaveData::ShopEventLimits, Stored::UnlessEmpty);
}

void SaveData::SetDate(DateTime nowTime) {
    for (const MirroredDate& each : kDates) this->*each.date = nowTime;
    // These calls must follow the loop, which has just set NextDay, NextWeek and NextMonth to
    // `nowTime` itself.
    BeginDay(nowTime);
    BeginWeek(nowTime);
    BeginMonth(nowTime);
    WriteMirrors();
}

// Changes NextDay but not NextDay_t; the text catches up at the next WriteMirrors. The same holds
// for the week and the month.
void SaveData::BeginDay(DateTime nowTime) {
    NextDay = NextDailyReset(nowTime);
    FlagDayCounts = {};
    ClearMissions(mission_type::kDaily);
    ResetShop(shop::kDaily);
}

void SaveData::BeginWeek(DateTime nowTime) {
    NextWeek = NextWeeklyReset(nowTime);
    FlagWeekCounts = {};
    ClearMissions(mission_type::kWeekly);
    ResetShop(shop::kWeekly);
}

void SaveData::BeginMonth(DateTime nowTime) {
    NextMonth = NextMonthlyReset(nowTime);
    FlagMonthCounts = {};
    ClearMissions(mission_type::kMonthly);
}

// Walks the mission table and not the flags, because a flag's index does not tell the mission's
// type.
void SaveData::ClearMissions(int missionType) {
    for (const MissionRow& mission : LocalDBAccesser::GetInstance()->GetMissionList()) {
        if (mission.MissoinType == missionType) SetAt(MissionFlag, mission.id, false);
    }
}

bool SaveData::WriteMirrors() {
    const auto isWritable = [this](const MirroredDate& each) { return (this->*each.date).IsWritable(); };
    // All dates are checked before the first text is written; otherwise a bad last date would
    // leave six new texts beside an old one.
    if (!std::ranges::all_of(kDates, isWritable)) return false;
    for (const MirroredDate& each : kDates) this->*each.mirror = (this->*each.date).ToString();
    return true;
}

void SaveData::ReadMirrors(DateTime nowTime) {
    for (const MirroredDate& each : kDates) {
        const std::optional<DateTime> date = DateTime::Parse(this->*each.mirror);
        // Dates already parsed are overwritten too, Created among them, so the record does not mix
        // stored dates with new ones.
        if (!date) return SetDate(nowTime);
        this->*each.date = *date;
    }
}

void SaveData::Repair() {
    PlayerExp = std::max(PlayerExp, 0);
    ClampEach(items, kMaxItemCount);
    ClampEach(unitParts);
    for (Counters* counts : {&FlagDayCounts, &FlagWeekCounts, &FlagMonthCounts, &FlagAllCounts})
        ClampEach(*counts);
    for (UnitData& unit : unitArray) RepairUnit(unit);
    // Empties places whose id has no slot in unitArray, such as 128. Whether the unit is owned is
    // not looked at.
    for (PlatoonData& platoon : platoons) {
        std::ranges::replace_if(
            platoon.ids, [this](int id) { return ElementAt(unitArray, id) == nullptr; }, PlatoonData::kEmpty);
    }

    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    // The skin is checked against the stored unit before that unit may be replaced. In the other
    // order, an index meant for an unknown unit could pass as a skin of the first home unit.
    if (tables->GetUnitSkin(HomeUnitId, HomeUnitSkinIndex) == nullptr) HomeUnitSkinIndex = 0;
    if (tables->GetUnitParam(HomeUnitId) == nullptr) HomeUnitId = kFirstHomeUnit;
}

// All four sets receive the same amount and differ in when they are cleared; no Begin method
// clears FlagAllCounts.
void SaveData::AddFlagCount(int index, int count) {
    for (Counters* counts : {&FlagDayCounts, &FlagWeekCounts, &FlagMonthCounts, &FlagAllCounts}) {
        AddAt(*counts, index, count);
    }
}

void SaveData::AddShopItemLimit(int shopItemId, int shopIndex, int value) {
    if (shopIndex == shop::kDaily) return AddAt(ShopLimitsDayly, shopItemId, value);
    if (shopIndex == shop::kWeekly) return AddAt(ShopLimitsWeekly, shopItemId, value);
    // The brackets create a missing shop or position with a count of 0, so a first purchase of 2
    // gives 2.
    int& count = ShopEventLimits[shopIndex][shopItemId];
    count = SaturatingAdd(count, value);
}

int SaveData::GetShopItemLimit(int shopItemId, int shopIndex) const {
    if (shopIndex == shop::kDaily) return ValueAt(ShopLimitsDayly, shopItemId);
    if (shopIndex == shop::kWeekly) return ValueAt(ShopLimitsWeekly, shopItemId);
    // Looks up without brackets, since reading must not add entries: the map is stored unless
    // empty and takes part in comparison.
    const auto counts = ShopEventLimits.find(shopIndex);
    return counts != ShopEventLimits.end() && counts->second.contains(shopItemId)
               ? counts->second.at(shopItemId)
               : 0;
}

void SaveData::ResetShop(int shopIndex) {
    if (shopIndex == shop::kDaily) ShopLimitsDayly = {};
    if (shopIndex == shop::kWeekly) ShopLimitsWeekly = {};
}

}  // namespace hexfront
