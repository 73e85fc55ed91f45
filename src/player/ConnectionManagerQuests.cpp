/*
 * Runs a quest from start to payout. BeginQuest records the quest and platoon in the save;
 * QuestClear or QuestFail reads them back, builds the result and calls EndQuest, which resets both
 * and saves. EndQuest has to come last, because QuestTeam and the quest lookup depend on those two
 * fields.
 */
#include <algorithm>

#include "data/Bounded.h"
#include "data/FriendShipUtil.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Log.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "player/QuestDataReceiver.h"
#include "player/QuestRewards.h"

namespace hexfront {
namespace {

constexpr int kNoQuest = 0;
constexpr int kNoPlatoon = -1;

/// The share of a quest's experience that a team earns, in per cent. Some sub skills raise it for everyone.
int ExperienceRate(const std::vector<const UnitData*>& team) {
    int percent = 100;
    for (const UnitData* unit : team) {
        const UnitRow& row = *unit->GetUnitParam();
        if (row.SubSkillTrigger != "result") continue;
        // Bonuses add up instead of multiplying: 10 and 15 give 125 per cent.
        percent = SaturatingAdd(percent, ValueAt(row.SubSkillV1, unit->SkillLevel[skill_slot::kSub]));
    }
    return percent;
}

UnitResultData ResultOf(const UnitData& unit, int experience, int friendship) {
    return {
        .id = unit.unit_id,
        .unit_id = unit.unit_id,
        .unit_skin_index = unit.unitSkinIndex,
        .add_exp = experience,
        .base_exp = unit.exp,
        .add_friendship_point = friendship,
    };
}

}  // namespace

void ConnectionManager::BeginQuest(int quest_id, int team_index) {
    // A quest still open is only logged, then replaced by the new one.
    if (m_saveData.QuestId != kNoQuest) Log::Info("Already Begin Quest");
    m_saveData.QuestId = quest_id;
    m_saveData.PlatoonIndex_1 = team_index;
    Save();
}

QuestResultData ConnectionManager::QuestClear(int count) {
    constexpr int kFirstQuest = 1;
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    // With no quest begun, an error is logged and quest 1 is paid out. An id without a row gives
    // an empty result, yet the runs are counted and the quest ends.
    const QuestRow* quest =
        tables->GetQuestData(m_saveData.QuestId != kNoQuest ? m_saveData.QuestId : kFirstQuest);
    if (m_saveData.QuestId == kNoQuest || quest == nullptr) Log::Error("no quest");
    m_saveData.AddFlagCount(counter::kQuestRuns, count);

    QuestResultData result;
    if (quest != nullptr) {
        result.items = DrawQuestRewards(tables->GetQuestReward(*quest, false), count);
        for (const ItemResultData& line : result.items) AddItemCheckSafe(line.item_id, line.add_value);
        result.units = RewardTeam(*quest, count);
        if (!GetQuestFlag(quest->id)) SetAt(m_saveData.questFlags, quest->id, 1);
        m_saveData.PlayerExp =
            SaturatingAdd(m_saveData.PlayerExp, SaturatingMultiply(quest->BasePlayerExp, count));
    }
    EndQuest();
    return result;
}

QuestResultData ConnectionManager::QuestFail() {
    // The endless mode is played as quest 0.
    if (m_saveData.QuestId == kNoQuest && !QuestDataReceiver::IsRougeLike) Log::Error("no quest");
    m_saveData.AddFlagCount(counter::kQuestRuns, 1);

    QuestResultData result;
    // The team is listed with its present experience and no gains, and no fuel or ammo is taken.
    for (const UnitData* unit : QuestTeam()) result.units.push_back(ResultOf(*unit, 0, 0));
    EndQuest();
    return result;
}

// Logs an error and returns an empty team when no platoon is chosen or none is stored under the
// index.
std::vector<const UnitData*> ConnectionManager::QuestTeam() const {
    if (m_saveData.PlatoonIndex_1 == kNoPlatoon) {
        Log::Error("No Select Platoon");
    } else if (const PlatoonData* platoon = FindPlatoon(m_saveData.PlatoonIndex_1)) {
        return Members(*platoon);
    } else {
        Log::Error("No Platoon Data");
    }
    return {};
}

std::vector<UnitResultData> ConnectionManager::RewardTeam(const QuestRow& quest, int count) {
    constexpr int kFriendshipPerRun = 10;
    const std::vector<const UnitData*> team = QuestTeam();
    // Each member gets the full amount, not a share: 200 experience over 3 runs at 125 per cent is
    // 750.
    const int experience = PercentOf(SaturatingMultiply(quest.BaseUnitExp, count), ExperienceRate(team));
    const int friendship = SaturatingMultiply(kFriendshipPerRun, count);

    std::vector<UnitResultData> lines;
    for (const UnitData* member : team) {
        UnitData& unit = *FindUnit(member->unit_id);
        // This has to precede AddUnitExp, since base_exp must hold the experience from before the
        // payout.
        lines.push_back(ResultOf(unit, experience, friendship));
        AddUnitExp(unit, experience);
        unit.friendShipPoint =
            std::clamp(SaturatingAdd(unit.friendShipPoint, friendship), 0, FriendShipUtil::GetMaxExp());
    }
    const SupplyCost cost = Times(RunCost(team), count);
    // A stock that is too small is left whole and logged, and the rewards stand.
    ReleaseItemCheckSafe(item::kFuel, cost.fuel);
    ReleaseItemCheckSafe(item::kAmmo, cost.ammo);
    return lines;
}

void ConnectionManager::EndQuest() {
    m_saveData.QuestId = kNoQuest;
    m_saveData.PlatoonIndex_1 = 0;
    Save();
}

}  // namespace hexfront
