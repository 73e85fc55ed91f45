/*
 * Works out which items, parts and looks can be earned, and reports those that are wanted but out
 * of reach. Economy checks the rows that give goods and records what they give, while the
 * functions around it check the other terms and feed it. The order counts: offers come after the
 * other sources, because a price paid in an item is met only once that item is earned, and the
 * last step compares the full record with the units, looks and items that need a source.
 */
#include <set>

#include "data/Ids.h"
#include "data/UnitName.h"
#include "engine/data/Json.h"
#include "pack/checks/tables/TableCheck.h"
#include "player/Costs.h"
#include "player/GiftItemData.h"
#include "player/SaveData.h"

namespace hexfront::pack {
namespace {

// Shares its numbers with reward_type, so a type from a table turns straight into Goods{type}. A
// number that matches none of the three still makes a value, so code that converts one tests it
// with IsOneOf before Earn, whose switch would pass it by.
enum class Goods { Item = reward_type::kItem, Parts = reward_type::kUnitParts, Look = reward_type::kSkin };

constexpr const char* kGiftFile = "giftitems_txt.txt";
// Taken from the type of the save's own counters, so the limit moves with it.
constexpr int kResetShopSlots = std::tuple_size_v<SaveData::BuyCounts>;
constexpr int kPanelRings = 3;
constexpr std::array kCountedActions{
    counter::kQuestRuns,     counter::kUnitBuildUps,   counter::kPurchases,      counter::kSalvageDraws,
    counter::kDailyMissions, counter::kWeeklyMissions, counter::kMonthlyMissions};
// An enabled unit listed here needs no parts in a salvage pool.
constexpr std::array kStartingUnits{ToUnitId(UnitName::m24chaffee), ToUnitId(UnitName::m3lee)};

/// What salvage, skill levels and the panel's cells are paid with.
std::set<int> SpentByTheRules(const Tables& tables) {
    std::set<int> items{SalvageCost(1, false).item_id};
    const auto add = [&](const std::vector<ItemData>& costs) {
        for (const ItemData& cost : costs) items.insert(cost.item_id);
    };
    for (int level = 0; level < UnitData::kMaxSkillLevel; ++level) add(SkillLevelCost(level));
    for (const auto& cell : tables.panels) {
        for (int ring = 1; ring <= kPanelRings; ++ring) add(PanelCellCost(ring, cell.SkillType));
    }
    return items;
}

/// Checks every source of goods, and gathers what they give.
class Economy {
public:
    explicit Economy(const Tables& tables) : m_tables(tables) {}

    void AddQuests() {
        for (const auto& reward : m_tables.rewards) m_earned.emplace(Goods::Item, reward.ItemId);
    }

    void AddPrize(const SourceRow<GachaRow>& prize) {
        const Goods goods{prize.rewardType};
        // Returns before anything is recorded, so a prize that would not be granted does not count
        // as earned.
        if (!prize.Require(IsOneOf(goods, {Goods::Item, Goods::Parts}), "rewardType",
                           "{} would be shown but not granted", prize.rewardType))
            return;
        Earn(prize, "rewardId", goods, prize.rewardId, prize.value);
        prize.Require(goods != Goods::Parts || prize.value == 1, "value", "a draw grants one part only");
    }

    void AddMission(const SourceRow<MissionRow>& mission) {
        const std::size_t count = mission.RewardIDs.size();
        mission.Require(count >= 1 && count <= m_tables.room.missionRewards, "RewardIDs",
                        "a mission's row shows 1 to {} rewards", m_tables.room.missionRewards);
        // The three lists run in parallel by index, so unequal lengths must stop here, before the
        // loop reads past the end of the shorter ones.
        if (!mission.Require(mission.RewardTypes.size() == count && mission.RewardValues.size() == count,
                             "RewardIDs", "needs a type and a value for each"))
            return;
        for (std::size_t i = 0; i < count; ++i) {
            mission.Require(mission.RewardIDs[i] != item::kMoney, "RewardIDs",
                            "money would be shown but not granted");
            EarnReward(mission, "RewardIDs", mission.RewardTypes[i], mission.RewardIDs[i],
                       mission.RewardValues[i]);
        }
    }

    void AddGift(const SourceRow<GiftItemData>& gift) {
        gift.Require(gift.Items.size() <= m_tables.room.giftRewards, "Items", "a gift's row shows {} rewards",
                     m_tables.room.giftRewards);
        for (const RewardItemData& reward : gift.Items) {
            EarnReward(gift, "Items", reward.rewardtype, reward.itemid, reward.minvalue);
            gift.Require(reward.maxvalue == reward.minvalue, "Items",
                         "a maxvalue other than minvalue would be shown but not granted");
        }
    }

    void AddLookOffer(const SourceRow<ShopSkinRow>& offer) {
        Earn(offer, "SkinId", Goods::Look, offer.SkinId, 1);
        offer.RequirePositive(offer.Price, "Price");
        offer.Require(offer.Discount == 0, "Discount", "the look shop gives none");
    }

    /// Call after every other source: an offer gives its goods only if its price can be earned.
    void AddOffers() {
        std::set<int> payable;
        // Offers can pay for one another, so the passes go on until one adds nothing. Say item 1
        // is earned, offer A sells item 3 for item 2, and after it offer B sells item 2 for item
        // 1. The first pass skips A and takes B, the second takes A, and the third finds nothing
        // new and ends the loop.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& offer : m_tables.offers) {
                // A negative CostItemId names no item, so such an offer is payable from the start.
                if (offer.CostItemId >= 0 && !CanEarn(Goods::Item, offer.CostItemId)) continue;
                // Each id is taken once, which keeps Earn from repeating its problems on later
                // passes and lets the loop end.
                if (!payable.insert(offer.id).second) continue;
                Earn(offer, "ItemId", offer.ItemType == offer_type::kSkin ? Goods::Look : Goods::Item,
                     offer.ItemId, offer.Value);
                grew = true;
            }
        }
        // What is left has a price that nothing reachable gives. Two offers that each sell the
        // other's price, with no other source, are both reported.
        for (const auto& offer : m_tables.offers) {
            offer.Require(payable.contains(offer.id), "CostItemId", "item {} cannot be earned",
                          offer.CostItemId);
        }
    }

    void CheckAllCanBeHad() const {
        for (const auto& unit : m_tables.units) {
            unit.Require(!unit.Enable || Contains(kStartingUnits, unit.id) || CanEarn(Goods::Parts, unit.id),
                         "Enable", "no salvage pool holds this unit's parts");
        }
        for (const auto& look : m_tables.looks) {
            look.Require(look.id == 0 || look.SkinDataName == "default" || CanEarn(Goods::Look, look.id),
                         "id", "nothing gives or sells this look");
        }
        for (const int id : SpentByTheRules(m_tables)) {
            m_tables.items.At(id)->Require(CanEarn(Goods::Item, id), "id",
                                           "growth is paid with this item, but it cannot be earned");
        }
    }

private:
    bool CanEarn(Goods goods, int id) const { return m_earned.contains({goods, id}); }

    template <class Row>
    void Earn(const SourceRow<Row>& row, std::string_view field, Goods goods, int id, int amount) {
        switch (goods) {
            case Goods::Item: row.Require(m_tables.HasItem(id), field, "there is no item {}", id); break;
            case Goods::Parts:
                row.Require(m_tables.HasOwnableUnit(id), field, "there is no ownable unit {}", id);
                break;
            case Goods::Look: row.Require(m_tables.HasLook(id), field, "there is no look {}", id); break;
        }
        row.Require(amount > 0, field, "the amount must be above 0");
        // Recorded even if a check above failed, so one bad row does not bring a second problem
        // about goods that cannot be had.
        m_earned.emplace(goods, id);
    }

    /// Missions and gifts can grant items and looks, but no parts.
    template <class Row>
    void EarnReward(const SourceRow<Row>& row, std::string_view field, int type, int id, int amount) {
        if (row.Require(IsOneOf(Goods{type}, {Goods::Item, Goods::Look}), field,
                        "a reward of type {} would be shown but not granted", type)) {
            Earn(row, field, Goods{type}, id, amount);
        }
    }

    const Tables& m_tables;
    // The kind is part of the entry because item 5 and look 5 are different goods. For parts the
    // id is that of the unit.
    std::set<std::pair<Goods, int>> m_earned;
};

void CheckOfferTerms(const Tables& tables) {
    std::map<int, int> offersOfShop;
    for (const auto& offer : tables.offers) {
        const bool isReset = IsOneOf(offer.Type, {shop::kDaily, shop::kWeekly});
        const auto runsShop = [&](const EventQuestRow& event) { return event.EventShopId == offer.Type; };
        offer.Require(isReset || std::ranges::any_of(tables.events, runsShop), "Type",
                      "no screen shows shop {}", offer.Type);
        // The count goes up only for daily and weekly shops, since || stops at its first true
        // side. With room for n offers, number n + 1 and those after it are reported, in table
        // order.
        offer.Require(!isReset || ++offersOfShop[offer.Type] <= kResetShopSlots, "Type",
                      "a save counts only {} offers of this shop", kResetShopSlots);
        offer.RequireRange(offer.ItemType, "ItemType", offer_type::kItem, offer_type::kSkin);
        offer.RequirePositive(offer.LimitBuyCount, "LimitBuyCount");
        offer.Require(offer.Price >= 0, "Price", "must not be negative");
        offer.RequireRange(offer.Discount, "Discount", 0, 100);
    }
}

void CheckCanBeFinished(const SourceRow<MissionRow>& mission) {
    mission.RequireRange(mission.MissoinType, "MissoinType", 0, mission_type::kEvent);
    // Waiting only for earlier rows rules out a circle.
    mission.Require(mission.OpenTrigger < mission.id, "OpenTrigger", "must be an earlier mission, or -1");
    if (mission.MissoinType == mission_type::kEvent) {
        mission.Require(mission.TriggerCount == 0, "TriggerCount",
                        "an event mission counts nothing, so it never gets there");
    } else {
        mission.Require(Contains(kCountedActions, mission.TriggerItem), "TriggerItem", "nothing counts {}",
                        mission.TriggerItem);
    }
}

void CheckGifts(const Content::Text& file, Economy& economy, Problems& problems) {
    // The game reads it as JSON. Read as YAML, of which JSON is a part, its values know their lines.
    if (!ParseJson(file.bytes)) return problems.push_back({OriginOf(file.file), "is not JSON"});
    const std::optional<Value> source = ParseYaml(file.bytes, file.file, problems);
    const auto list = source ? ReadStrictly<GiftItemDatum>(*source, problems) : std::nullopt;
    // Past this line the source and its Items are both there: a list is read only from a source,
    // and this one is not empty.
    if (!list || list->Items.empty()) return;
    const SourceTable<GiftItemData> gifts(*source->Find("Items"), problems);
    // A set drops duplicates, so equal sizes prove the keys distinct and one for each gift. Three
    // gifts with the keys a, b, b make a set of 2, which is not 3.
    const std::set<std::string> keys(list->Hashes.begin(), list->Hashes.end());
    gifts.Require(
        keys.size() == list->Items.size() && keys.size() == list->Hashes.size() && !keys.contains(""),
        "Hashes: every gift needs a key of its own");
    for (const auto& gift : gifts) economy.AddGift(gift);
}

}  // namespace

void CheckEconomy(const Tables& tables, const Content& content, Problems& problems) {
    Economy economy(tables);
    economy.AddQuests();
    for (const auto* pool : tables.Pools()) {
        for (const auto& prize : *pool) economy.AddPrize(prize);
    }
    for (const auto& mission : tables.missions) {
        CheckCanBeFinished(mission);
        economy.AddMission(mission);
    }
    // Without a gift file the gifts are simply no source, and nothing is reported here.
    if (const auto gifts = content.serverFiles.find(kGiftFile); gifts != content.serverFiles.end()) {
        CheckGifts(gifts->second, economy, problems);
    }
    for (const auto& offer : tables.lookOffers) economy.AddLookOffer(offer);
    CheckOfferTerms(tables);
    economy.AddOffers();
    economy.CheckAllCanBeHad();
}

}  // namespace hexfront::pack
