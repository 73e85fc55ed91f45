/*
 * Checks the quests and what hangs on them: talks, groups, rewards and events. CheckQuests first
 * walks the quest rows, then the talks, groups, rewards and events, and notes problems on the row
 * or table at fault, so one bad row does not end the walk. Unlock rules rest on Prerequisites,
 * which CheckReachable and WaitsFor share, and reward rules rest on RewardsOf, which mixes row 0
 * into every quest's rewards. Rows are fetched by id through At(), which takes a position, so
 * CheckRowIds must have found nothing before this runs.
 */
#include <set>

#include "data/Bounded.h"
#include "data/Ids.h"
#include "engine/core/DateTime.h"
#include "pack/checks/tables/BoardCheck.h"
#include "pack/checks/tables/TableCheck.h"
#include "player/Costs.h"
#include "player/ScenarioFlag.h"

namespace hexfront::pack {
namespace {

using Quest = SourceRow<QuestRow>;
using Reward = SourceRow<QuestRewardRow>;

constexpr int kRarestSlot = 4;

// Quests 1 to this one are the tutorial; they may use the low talk ids, and their rewards must
// cover the first draw.
constexpr int kLastTutorialQuest = 2;
// Talk ids below this number pair with the ScenarioFlag of the same value; a talk outside the
// tutorial has to start here or above.
constexpr int kFirstOwnTalk = static_cast<int>(ScenarioFlag::Count);

/// The first and the last group of the story's list and of the resource quests'.
constexpr std::array<std::pair<int, int>, 2> kFixedLists{{{0, 4}, {5, 7}}};

// An id of -1 passes at once. A talk that does not exist is reported once and ends the check, so
// the seen-flag rule is tested only on talks that exist.
template <class Row>
void CheckTalk(const Tables& tables, const SourceRow<Row>& row, std::string_view field, int id,
               bool isTutorial) {
    if (id == -1 || !row.Require(tables.talks.At(id) != nullptr, field, "there is no talk {}", id)) return;
    row.Require(isTutorial || id >= kFirstOwnTalk, field,
                "talk {} shares its seen-flag with the tutorial; -1 is no talk", id);
}

/// The quests that must be cleared before this one, nearest first; none when it can never be unlocked.
std::optional<std::vector<int>> Prerequisites(const Tables& tables, int id) {
    // Follows TriggerId until it reaches 0. If quest 5 waits for 4, 4 for 3 and 3 for 0, the
    // result for 5 is {4, 3}; the quest itself is not in it. A locked quest or an unknown id on
    // the way ends the loop and gives nullopt.
    std::vector<int> chain;
    while (tables.HasQuest(id) && !tables.quests.At(id)->IsLock) {
        id = tables.quests.At(id)->TriggerId;
        if (id == 0) return chain;
        // Quests that wait for each other in a ring would keep this loop running forever; meeting
        // an id a second time counts as never unlocked.
        if (Contains(chain, id)) break;
        chain.push_back(id);
    }
    return std::nullopt;
}

// Groups 0 to 7 are shown without further conditions; a higher group is shown only if some event
// names it, whatever that event's dates are.
bool IsListed(const Tables& tables, int groupId) {
    return groupId <= kFixedLists.back().second ||
           std::ranges::any_of(tables.events,
                               [&](const EventQuestRow& event) { return event.QuestGroupID == groupId; });
}

void CheckReachable(const Tables& tables, const Quest& quest) {
    quest.Require(Prerequisites(tables, quest.id).has_value(), "TriggerId",
                  "the quest can never be unlocked");
    const auto lists = [&](const QuestGroupRow& group) {
        return IsListed(tables, group.id) && Contains(group.QuestIds, quest.id);
    };
    quest.Require(std::ranges::any_of(tables.groups, lists), "id", "no quest list shows this quest");
}

// A quest that can never be unlocked counts here as waiting for nothing, because its missing chain
// is replaced by an empty one.
bool WaitsFor(const Tables& tables, int id, const std::vector<int>& others) {
    const std::vector<int> chain = Prerequisites(tables, id).value_or(std::vector<int>{});
    return std::ranges::find_first_of(chain, others) != chain.end();
}

void CheckGroups(const Tables& tables) {
    for (const auto& group : tables.groups) {
        group.Require(!group.QuestIds.empty(), "QuestIds", "the group is empty");
        // A list stops at its first locked quest.
        for (std::vector<int> later = group.QuestIds; const int id : group.QuestIds) {
            // What remains in the copy are the ids that come after this one. In {3, 5, 4}, where 5
            // waits for 4, the copy is {4} when 5 is reached, and 5 is reported. All copies of an
            // id go at once, so a repeated id is not taken for a later quest.
            std::erase(later, id);
            group.Require(tables.HasQuest(id), "QuestIds", "there is no quest {}", id);
            group.Require(!WaitsFor(tables, id, later), "QuestIds",
                          "quest {} hides a quest that it waits for", id);
        }
    }
    // A list opens on its last unlocked group, and has tabs only for groups with a clear.
    for (const auto& [first, last] : kFixedLists) {
        // The first group of each list has no tab before it, so the pairs compared are 1 with 0 up
        // to 4 with 3, then 6 with 5 and 7 with 6; 5 is not tied to 4.
        for (int id = first + 1; id <= last; ++id) {
            // The pointer cannot be null here, since CheckRowIds demands at least eight groups and
            // the highest id asked for is 7.
            const auto& group = *tables.groups.At(id);
            // The loop above has already reported an empty group, and front() must not be called
            // on one.
            if (group.QuestIds.empty()) continue;
            group.Require(WaitsFor(tables, group.QuestIds.front(), tables.groups.At(id - 1)->QuestIds),
                          "QuestIds", "the first must wait for a quest of group {}, or that tab never shows",
                          id - 1);
        }
    }
}

void CheckReward(const Tables& tables, const Reward& reward) {
    reward.Require(tables.HasItem(reward.ItemId), "ItemId", "there is no item {}", reward.ItemId);
    reward.RequireRange(reward.Rarity, "Rarity", 1, kRarestSlot);
    // The upper bound is the row's own MaxValue, so this also catches a reversed pair: 5 and 3
    // give "5 is not from 1 to 3". A MaxValue below 1 lets nothing pass.
    reward.RequireRange(reward.MinValue, "MinValue", 1, reward.MaxValue);
    if (reward.Position() == 0) {
        reward.Require(reward.IsFirstClear && reward.QuestID == 0, "QuestID",
                       "row 0 goes to every first clear: it needs IsFirstClear and quest 0");
    } else {
        reward.Require(tables.HasQuest(reward.QuestID), "QuestID", "there is no quest {}", reward.QuestID);
    }
}

/// The rows that a quest's first clear draws from.
std::vector<const Reward*> RewardsOf(const Tables& tables, int questId) {
    // Table order is kept, so row 0 comes first for every quest. The pointers lead into the table
    // and are valid only as long as it lives.
    std::vector<const Reward*> rewards;
    for (const Reward& reward : tables.rewards) {
        if (reward.Position() == 0 || reward.QuestID == questId) rewards.push_back(&reward);
    }
    return rewards;
}

void CheckSlots(const Tables& tables, const Quest& quest) {
    const RewardRoom& room = tables.room;
    std::map<int, const Reward*> slots;
    std::map<int, std::size_t> rowsOfSlot;
    std::set<int> sweptItems;
    for (const Reward* reward : RewardsOf(tables, quest.id)) {
        // The first row with a given Index stands for its slot, and later rows of that slot are
        // compared with it. Only a row that opens a new slot can break the slot limit, so its
        // followers do not repeat that problem.
        const auto [slot, isNew] = slots.emplace(reward->Index, reward);
        const Reward& first = *slot->second;
        reward->Require(!isNew || slots.size() <= room.questSlots, "Index",
                        "a quest's row shows {} rewards, row 0 among them", room.questSlots);
        reward->Require(++rowsOfSlot[reward->Index] <= room.slotItems, "Index",
                        "a slot's dialog shows {} items", room.slotItems);
        // The rows here belong either to row 0 or to this quest, so two quest ids in one slot mean
        // that the quest has used the Index of row 0.
        reward->Require(first.QuestID == reward->QuestID, "Index", "{} is row 0's", reward->Index);
        reward->Require(first.Rarity == reward->Rarity && first.IsFirstClear == reward->IsFirstClear,
                        "Rarity", "a slot's rows must agree on it and on IsFirstClear");
        // An item counts once however many rows pay it, and rows for the first clear are left out,
        // as the limit is on kinds of item in a sweep.
        if (!reward->IsFirstClear && sweptItems.insert(reward->ItemId).second) {
            reward->Require(sweptItems.size() <= room.sweptItems, "ItemId",
                            "a sweep's result shows {} kinds of item", room.sweptItems);
        }
    }
}

void CheckFirstDrawIsPaid(const Tables& tables) {
    const ItemData price = SalvageCost(1, false);
    std::int64_t diamonds = 0;
    for (int id = 1; id <= kLastTutorialQuest; ++id) {
        // Counts with MinValue, so that a low roll is still enough. Row 0 is in the list of both
        // quests and therefore counts twice: with 10 from row 0, 50 from quest 1 and 40 from quest
        // 2 the sum is 110.
        for (const Reward* reward : RewardsOf(tables, id)) {
            if (reward->IsFirstClear && reward->ItemId == price.item_id) diamonds += reward->MinValue;
        }
    }
    tables.rewards.Require(diamonds >= price.value,
                           "the tutorial's quests pay {} diamonds, but its draw costs {}", diamonds,
                           price.value);
}

void CheckEvent(const Tables& tables, const SourceRow<EventQuestRow>& event) {
    const std::optional<DateTime> open = DateTime::Parse(event.OpenDay);
    const std::optional<DateTime> limit = DateTime::Parse(event.LimitDay);
    event.Require(open.has_value(), "OpenDay", "expected yyyy/MM/dd HH:mm:ss");
    // An empty optional is less than any date. An unreadable LimitDay therefore fails here, while
    // an unreadable OpenDay beside a good LimitDay is reported only by the line above. Equal dates
    // fail too.
    event.Require(limit > open, "LimitDay", "expected a yyyy/MM/dd HH:mm:ss after OpenDay");
    event.Require(tables.HasLook(event.SkinId), "SkinId", "there is no look {}", event.SkinId);
    event.Require(tables.groups.At(event.QuestGroupID) != nullptr, "QuestGroupID", "there is no group {}",
                  event.QuestGroupID);
    const auto isOwnOffer = [&](const ShopItemRow& offer) { return offer.Type == event.EventShopId; };
    // Shop numbers up to kWeekly are refused even when offers of that type exist.
    event.Require(event.EventShopId > shop::kWeekly && std::ranges::any_of(tables.offers, isOwnOffer),
                  "EventShopId", "there is no event shop {}", event.EventShopId);
    for (const int id : event.ExchangeItems)
        event.Require(tables.HasItem(id), "ExchangeItems", "there is no item {}", id);
    CheckTalk(tables, event, "PlolougeEventID", event.PlolougeEventID, false);
}

}  // namespace

void CheckQuests(const Tables& tables) {
    for (const Quest& quest : tables.quests) {
        const bool isTutorial = quest.id > 0 && quest.id <= kLastTutorialQuest;
        CheckBoardAndWaves(tables, quest);
        quest.Require(ElementAt(kBattleMusic, quest.bgm) != nullptr, "bgm", "there is no battle music {}",
                      quest.bgm);
        CheckTalk(tables, quest, "beginTalkId", quest.beginTalkId, isTutorial);
        CheckTalk(tables, quest, "endTalkId", quest.endTalkId, isTutorial);
        // Row 0 is no quest that HasQuest accepts, and a locked one need not be reachable, but the
        // board, music and talks of both have been checked by now.
        if (quest.id == 0 || quest.IsLock) continue;
        CheckReachable(tables, quest);
        CheckSlots(tables, quest);
    }
    for (const auto& talk : tables.talks) {
        // Stopping at the first higher id relies on the talks being in id order, which CheckRowIds
        // has established.
        if (talk.id >= kFirstOwnTalk) break;
        const std::string_view flag = EnumName(ScenarioFlag{talk.id});
        talk.Require(talk.Name == flag, "Name", "this row's seen-flag is that of \"{}\"", flag);
    }
    CheckGroups(tables);
    for (const Reward& reward : tables.rewards) CheckReward(tables, reward);
    CheckFirstDrawIsPaid(tables);
    for (const auto& event : tables.events) CheckEvent(tables, event);
}

}  // namespace hexfront::pack
