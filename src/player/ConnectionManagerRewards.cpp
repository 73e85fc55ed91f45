#include <algorithm>
#include <ranges>
#include <set>

#include "assets/GameConstance.h"
#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Utf8.h"
#include "engine/data/Json.h"
#include "player/ConnectionManager.h"
#include "player/RunOn.h"
#include "player/ServerTexts.h"

namespace hexfront {
namespace {

using server_text::kLongestGiftDescription;
using server_text::kLongestGiftKey;
using server_text::kLongestGiftTitle;
using server_text::kMostGifts;

/// A type of mission whose progress is counted. An event's is not.
struct MissionPeriod {
    SaveData::Counters SaveData::*progress;
    std::optional<int> rewardCounter;  ///< Counts the rewards taken.
};

// By `mission_type`.
constexpr std::array kMissionPeriods{
    MissionPeriod{&SaveData::FlagDayCounts, counter::kDailyMissions},
    MissionPeriod{&SaveData::FlagWeekCounts, counter::kWeeklyMissions},
    MissionPeriod{&SaveData::FlagMonthCounts, counter::kMonthlyMissions},
    MissionPeriod{&SaveData::FlagAllCounts, std::nullopt},
};

/// A row lists its real rewards first, and fills up with ids of 0 or less.
std::vector<ItemData> RewardsOf(const MissionRow& mission) {
    const auto count = std::ranges::count_if(mission.RewardIDs, [](int id) { return id > 0; });
    std::vector<ItemData> rewards;
    rewards.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rewards.push_back({ValueAt(mission.RewardIDs, i), ValueAt(mission.RewardValues, i),
                           ValueAt(mission.RewardTypes, i)});
    }
    return rewards;
}

/// Whether the tables have the row that a reward of this type names. A type without rows has none to miss.
bool HasRow(int rewardType, int id) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    switch (rewardType) {
        case reward_type::kItem: return tables->IsItem(id);
        case reward_type::kUnitParts: return tables->GetUnitParam(id) != nullptr;
        case reward_type::kSkin: return tables->GetUnitSkin(id) != nullptr;
        default: return true;
    }
}

bool NamesARow(const RewardItemData& reward) {
    return HasRow(reward.rewardtype, reward.itemid);
}

/// A gift grants its `minvalue`.
bool GiftRewardGrants(const RewardItemData& reward) {
    return ConnectionManager::GrantsSomething({reward.itemid, reward.minvalue, reward.rewardtype});
}

/// The gifts of a list that can be given.
GiftItemDatum OfferedGifts(const GiftItemDatum& listed) {
    if (listed.Items.empty()) Log::Info("GiftItem is null");

    GiftItemDatum offered;
    if (listed.Items.size() > kMostGifts)
        Log::Error("only the first {} gifts of the list are offered", kMostGifts);
    for (int i = 0; const GiftItemData& gift : listed.Items | std::views::take(kMostGifts)) {
        const std::string key = ValueAt(listed.Hashes, i++);
        // The box shows, and says it has given, only what is granted, and no more text than it has room for.
        GiftItemData given = gift;
        std::erase_if(given.Items, [](const RewardItemData& reward) { return !GiftRewardGrants(reward); });
        const bool isTitleCut = CutToCharacters(given.Title, kLongestGiftTitle);
        if (CutToCharacters(given.Descript, kLongestGiftDescription) || isTitleCut) {
            Log::Error("the gift \"{}\" is shown with its texts cut short", given.Title);
        }
        if (key.empty()) {
            Log::Error("the gift \"{}\" has no key", given.Title);
        } else if (key.size() > kLongestGiftKey) {
            Log::Error("the gift \"{}\" has a key too long to keep", given.Title);
        } else if (!std::ranges::all_of(gift.Items, NamesARow)) {
            Log::Error("the gift \"{}\" has an id out of range", given.Title);
        } else if (given.Items.empty()) {
            Log::Error("the gift \"{}\" grants nothing", given.Title);
        } else {
            offered.Items.push_back(std::move(given));
            offered.Hashes.push_back(key);
        }
    }
    return offered;
}

}  // namespace

bool ConnectionManager::GrantsSomething(const ItemData& reward) {
    // A look is owned or not, whatever the count says.
    const bool isGranted = reward.item_type == reward_type::kSkin ||
                           (reward.item_type == reward_type::kItem && reward.value > 0);
    return isGranted && HasRow(reward.item_type, reward.item_id);
}

GiftItemDatum ConnectionManager::ReadGiftList(std::string_view text) {
    return OfferedGifts(FromJson<GiftItemDatum>(text).value_or(GiftItemDatum{}));
}

TaskOf<GiftItemDatum> ConnectionManager::GetGiftItemsAsync() {
    return RunOn(this, GiftsCor());
}

TaskOf<GiftItemDatum> ConnectionManager::GiftsCor() {
    const std::string text = co_await StreamingAssetManager::LoadURLText(GameConstance::GIFT_ITEMS_URL());
    const std::optional<GiftItemDatum> listed = FromJson<GiftItemDatum>(text);
    // The save keeps a key only while the server lists its gift, or the keys would pile up for good. A list
    // that does not read, or that lists no gift with its key, tells nothing of what the server offers: a
    // server that sent an empty list by mistake must not let every gift be taken again.
    const std::size_t listedKeys =
        listed ? std::min({listed->Hashes.size(), listed->Items.size(), kMostGifts}) : 0;
    if (listedKeys > 0) {
        const std::set<std::string_view> keys(listed->Hashes.begin(), listed->Hashes.begin() + listedKeys);
        std::erase_if(m_saveData.Gifts, [&keys](const std::string& key) { return !keys.contains(key); });
    }
    co_return OfferedGifts(listed.value_or(GiftItemDatum{}));
}

bool ConnectionManager::IsAlreadyGetGift(std::string_view v) const {
    return std::ranges::count(m_saveData.Gifts, v) > 0;
}

bool ConnectionManager::RecieveGiftReward(const GiftItemData& n, const std::string& hash) {
    if (IsAlreadyGetGift(hash) || std::ranges::none_of(n.Items, GiftRewardGrants)) return false;
    m_saveData.Gifts.push_back(hash);
    for (const RewardItemData& reward : n.Items) {
        if (GiftRewardGrants(reward)) Grant({reward.itemid, reward.minvalue, reward.rewardtype});
    }
    return true;
}

MissionDatum ConnectionManager::MissionLoad() const {
    MissionDatum missions;
    for (const MissionRow& row : LocalDBAccesser::GetInstance()->GetMissionList()) {
        const MissionPeriod* period = ElementAt(kMissionPeriods, row.MissoinType);
        const int progress = period != nullptr ? ValueAt(m_saveData.*period->progress, row.TriggerItem) : 0;
        const bool isTaken = IsAlreadyGetMission(row.id);
        missions.data.push_back({row.id, progress, isTaken});
        if (progress >= row.TriggerCount && !isTaken) missions.hasAnyCompleteMission = true;
    }
    return missions;
}

MissionReward ConnectionManager::RecieveMissionRewardAsync(int id) {
    ItemDatum rewards;
    const MissionRow* row = LocalDBAccesser::GetInstance()->GetMissionData(id);
    if (row != nullptr && !IsAlreadyGetMission(id)) {
        rewards.data = RewardsOf(*row);
        for (const ItemData& reward : rewards.data) Grant(reward);
        const MissionPeriod* period = ElementAt(kMissionPeriods, row->MissoinType);
        if (period != nullptr && period->rewardCounter) m_saveData.AddFlagCount(*period->rewardCounter, 1);
        SetAt(m_saveData.MissionFlag, id, true);
        Save();
    }
    return {std::move(rewards), MissionLoad()};
}

bool ConnectionManager::IsAlreadyGetMission(int openTrigger) const {
    return ValueAt(m_saveData.MissionFlag, openTrigger);
}

}  // namespace hexfront
