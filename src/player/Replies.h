#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "player/ItemData.h"

// What the game service answers the screens. Each is made for one call, and none is stored.
namespace hexfront {

enum class LoginResult {
    NewPlayer,
    Existing,
    /// There is a save, but neither it nor a copy can be read. The player has been told, and must stay on the
    /// title.
    Unreadable,
};

struct TimeUpdate {
    bool isNewDay = false;
    DateTime serverTime;
};

struct HomeSceneReceiveData {
    DateTime stamina_base_time;
    DateTime lastconnect;
    DateTime created;
    std::string PlayerName;
    DateTime connectTime;  ///< The server's time.
    int PlayerExp = 0;
    int quest_id = 0;
    int HomeUnitId = 1;
    int HomeUnitSkinIndex = 0;
    bool IsLoginBonus = false;
    bool hasAnyCompleteMission = false;
};

struct HomeUnit {
    int unitId = 0;
    int skinIndex = 0;
};

struct ItemResultData {
    int item_id = 0;
    int add_value = 0;
    bool is_first = false;  ///< It came from a first-clear slot.

    bool operator==(const ItemResultData&) const = default;
};

/// What a quest did for one member of the platoon.
struct UnitResultData {
    bool IsEnable() const { return id > 0 && unit_id > 0; }

    int id = 0;
    int unit_id = 0;
    int unit_skin_index = 0;
    int add_exp = 0;  ///< In full, even where the level cap has taken some of it.
    int base_exp = 0;
    int add_friendship_point = 0;
};

struct QuestResultData {
    std::vector<ItemResultData> items;
    std::vector<UnitResultData> units;  ///< Empty when the quest had no stored platoon.
};

struct GachaRewardData {
    int ItemId = 0;    ///< An item's or a unit's id.
    int ItemType = 0;  ///< One of `reward_type`.
    int value = 0;
    int rarity = 0;      ///< One of `salvage_rarity`.
    bool isNew = false;  ///< Parts of a unit that was neither owned nor held as parts.
};

struct GachaResultData {
    std::vector<GachaRewardData> rewards;
};

struct ShopItemData {
    int Id = 0;  ///< The offer's row.
    int ItemId = 0;
    int ItemValue = 0;
    int CostItemId = 0;  ///< Below 0 for an offer that an advert pays.
    int CostValue = 0;   ///< Before the discount: see `DiscountedPrice`.
    int CostDiscount = 0;
    int LimitValue = 0;
    int LimitCurrent = 0;  ///< How often it was bought in this period.
    int ShopIndex = 0;
    int ShopListIndex = 0;  ///< Its position in its shop.
    int ItemType = 0;       ///< One of `offer_type`.
};

struct ShopRecieveData {
    std::vector<ItemData> HasCosts;  ///< Each `CostItemId` of the shop once, with a count of 0.
    std::vector<ShopItemData> ShopItemDatum;
    bool SuccessBuy = false;
};

struct MissionData {
    int id = 0;
    int progress = 0;
    bool isAlyreadyGet = false;
};

struct MissionDatum {
    std::vector<MissionData> data;       ///< One for each row of the mission table.
    bool hasAnyCompleteMission = false;  ///< A reward is waiting to be taken.
};

struct MissionReward {
    ItemDatum rewards;  ///< Empty when they had been taken before.
    MissionDatum missions;
};

}  // namespace hexfront
