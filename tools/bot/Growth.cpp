/*
 * Between battles, turns what the run has earned into new units and a stronger platoon, all
 * through the game's ConnectionManager. Routine collects rewards, spends them and collects again,
 * while Grow and Farm work on one platoon towards a level. The holdings in the service are the
 * state that these steps share: what one of them gains, the next finds there and may spend. The
 * loops mostly run until a pass changes nothing, so they count on the service to show each change
 * at once.
 */
#include <algorithm>

#include "battle/sweep/SkipBattleWindowScript.h"
#include "bot/Campaign.h"
#include "data/FriendShipUtil.h"
#include "data/ItemUtil.h"
#include "data/LocalDBAccesser.h"
#include "data/StatusUtil.h"
#include "data/tables/Entity_EventQuest.h"
#include "data/tables/Entity_Mission.h"
#include "data/tables/Entity_QuestData.h"
#include "data/tables/Entity_UnitParam.h"
#include "drive/Driver.h"
#include "framework/CoroutineManager.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "units/status/HexManager.h"

namespace hexfront::bot {
namespace {

/// The money that the shops leave for skills and the panel.
constexpr int kMoneyKept = 30'000;

ConnectionManager& Service() {
    return *ConnectionManager::GetInstance();
}

/// What the shops are worth visiting for: supplies, diamonds, money, experience, materials and tickets.
bool IsWanted(int itemId) {
    return itemId == item::kMoney || itemId == item::kFuel || itemId == item::kAmmo ||
           itemId == item::kDiamond || ExperienceOf(itemId) > 0 ||
           std::ranges::count(item::kSkillMaterials, itemId) > 0 || itemId == item::kSingleTicket ||
           itemId == item::kTenTicket;
}

/// Pays only with an advert, money beyond what growth needs, diamonds for tickets, and event tokens.
bool IsWorthThePrice(const ShopItemData& offer) {
    // A negative cost item marks the offer paid with an advert, so there is no holding to compare.
    if (offer.CostItemId < 0) return true;
    const int price = DiscountedPrice(offer.CostValue, offer.CostDiscount);
    const int held = Service().LoadItemValue(offer.CostItemId);
    if (held < price) return false;
    switch (offer.CostItemId) {
        // The money must still stand at the reserve after paying: a price of 5,000 needs 35,000
        // held, and 34,999 is refused.
        case item::kMoney: return held - price >= kMoneyKept;
        case item::kDiamond: return offer.ItemId == item::kTenTicket;
        // An event's tokens buy nothing else.
        default: return offer.ShopIndex > shop::kWeekly;
    }
}

// The task only moves on while the game's frames run, so the driver runs them until the result is
// there. After 300 game seconds without one, RunUntil throws a Failure.
template <class T>
T Await(TaskOf<T> task, drive::Driver& driver) {
    std::optional<T> result;
    // The task and the pointer come as parameters, not captures: a coroutine keeps its parameters
    // in its own frame, while captures would stay behind in the lambda object.
    const auto keep = [](TaskOf<T> task, std::optional<T>* result) -> Task {
        *result = co_await std::move(task);
    };
    const TaskHandle waiter = CoroutineManager::GetInstance()->Run(keep(std::move(task), &result));
    driver.RunUntil([&] { return result.has_value(); });
    waiter.Stop();
    return std::move(*result);
}

}  // namespace

// The order matters: rewards come in before the spending, and Shop goes before Salvage, which uses
// up the tickets just bought. The second claim picks up missions that the steps between have
// completed.
void Campaign::Routine() {
    ClaimMissions();
    TakeGifts();
    Shop();
    Salvage();
    CreateAndBreakThrough();
    ClaimMissions();
}

void Campaign::ClaimMissions() {
    // Claiming one mission can open another that stands earlier in the list, so the passes go on
    // until one claims nothing. If mission 5 waits for mission 9, the first pass skips 5 and
    // claims 9, and the second claims 5.
    for (bool isClaimed = true; isClaimed;) {
        isClaimed = false;
        for (const MissionData& mission : Service().MissionLoad().data) {
            const MissionRow* row = LocalDBAccesser::GetInstance()->GetMissionData(mission.id);
            if (row == nullptr || mission.isAlyreadyGet || mission.progress < row->TriggerCount) continue;
            // A negative OpenTrigger means that no other mission has to be claimed first.
            if (row->OpenTrigger >= 0 && !Service().IsAlreadyGetMission(row->OpenTrigger)) continue;
            Service().RecieveMissionRewardAsync(mission.id);
            isClaimed = true;
        }
    }
}

void Campaign::TakeGifts() {
    // The exchange notes today and answers the day noted before, so a second visit on the same day
    // ends here. The starting -1 lets day 0 through.
    if (std::exchange(m_giftDay, Day()) == Day()) return;
    const GiftItemDatum gifts = Await(Service().GetGiftItemsAsync(), GetDriver());
    // Items and hashes belong together by index; the shorter list sets the end.
    for (std::size_t i = 0; i < gifts.Items.size() && i < gifts.Hashes.size(); ++i) {
        if (!Service().IsAlreadyGetGift(gifts.Hashes[i]))
            Service().RecieveGiftReward(gifts.Items[i], gifts.Hashes[i]);
    }
}

void Campaign::Shop() {
    std::vector<int> shops{shop::kDaily, shop::kWeekly};
    // Events are looked up from 0 until the first missing row, so a gap in their numbering would
    // hide the shops after it.
    for (int event = 0; const EventQuestRow* row = LocalDBAccesser::GetInstance()->GetEventQuest(event);
         ++event)
        shops.push_back(row->EventShopId);
    for (const int shop : shops) {
        // One pass buys at most one of each offer, and the next loads the shop again with its new
        // limits. A pass without a successful purchase ends it.
        for (bool isBought = true; isBought;) {
            isBought = false;
            for (const ShopItemData& offer : Service().LoadShopData(shop).ShopItemDatum) {
                if (offer.ItemType != offer_type::kItem || !IsWanted(offer.ItemId)) continue;
                if (offer.LimitCurrent >= offer.LimitValue || !IsWorthThePrice(offer)) continue;
                // The purchase stands left of the "or", since on the right it would be skipped
                // once something had been bought.
                isBought = Service().BuyShopItem(offer, 1).SuccessBuy || isBought;
            }
        }
    }
}

// Spends ten-pull tickets first, then single ones, then the ordinary price, until none of them can
// be paid. Each pull has to lower a holding, or the loop would not end.
void Campaign::Salvage() {
    for (;;) {
        if (Service().LoadItemValue(item::kTenTicket) > 0) {
            Service().TenthGacha(true);
        } else if (Service().LoadItemValue(item::kSingleTicket) > 0) {
            Service().OneGacha(true);
        } else if (const ItemData cost = SalvageCost(10, false);
                   Service().LoadItemValue(cost.item_id) >= cost.value) {
            Service().TenthGacha(false);
        } else {
            return;
        }
    }
}

void Campaign::CreateAndBreakThrough() {
    for (const ItemData& parts : Service().LoadHasCreateUnitItems()) {
        if (parts.value <= 0) continue;
        Service().ReleaseUnitParts(parts.item_id, 1);
        Service().AddUnit(parts.item_id);
    }
    // The units are loaded after the creation above, so that new ones can break through as well.
    for (const UnitData* unit : Service().LoadUnits()) {
        while (Service().BreakThroughUnit(*unit)) Service().AddUnitBuildUpFlag();
    }
}

// `level` bounds only the experience items; skills, panel cells and gifts take whatever the
// holdings allow. Ids without a unit are left out. A gift alone is enough for the answer to be
// true.
bool Campaign::Grow(const PlatoonData::Members& members, int level) {
    bool isSpent = false;
    std::vector<const UnitData*> units;
    for (const int id : members) {
        if (const UnitData* unit = Service().LoadUnit(id)) units.push_back(unit);
    }
    // The smallest items first, so that little goes past the level.
    const int experience = StatusUtil::CalcNeedExpForLevel(level);
    for (const int itemId : {item::kExpSmall, item::kExpMedium, item::kExpLarge, item::kExpHuge}) {
        for (const UnitData* unit : units) {
            // The experience is read again after each item, so a unit passes the target by less
            // than one item: lacking 250, with items worth 100, it takes three and ends 50 above.
            while (unit->exp < experience && Service().LoadItemValue(itemId) > 0) {
                Service().LevelUpUnit(itemId, *unit);
                isSpent = true;
            }
        }
    }
    for (const UnitData* unit : units) {
        for (int slot = 0; slot < skill_slot::kCount; ++slot) {
            while (Service().LevelUpSkill(*unit, slot, unit->SkillLevel.at(slot))) isSpent = true;
        }
    }
    for (const UnitData* unit : units) {
        const std::vector<int>& cells = unit->GetUnitParam()->PanelSkills;
        // A cell taken late in a pass may open one with a lower index, so the panel is gone
        // through again until nothing more is taken.
        for (bool isTaken = true; isTaken;) {
            isTaken = false;
            for (int index = 0; index < HexManager::kCellCount && index < static_cast<int>(cells.size());
                 ++index) {
                if (unit->SkillPanels.at(index) || !HexManager::IsOpen(index, *unit)) continue;
                const Vec2i offset = HexManager::OffsetOf(index);
                const std::vector<ItemData> cost =
                    ConnectionManager::GetSkillNeedItems(offset.x, offset.y, cells[index]);
                if (!Service().CheckHasItems(cost)) continue;
                Service().UseItems(cost);
                Service().UseSkillPanel(*unit, index);
                isSpent = isTaken = true;
            }
        }
    }
    // Each gift to the member who likes it, or else to the first who can still grow closer.
    for (const ItemData& gift : Service().LoadGiftItems()) {
        const UnitData* chosen = nullptr;
        for (const UnitData* unit : units) {
            // A member at the limit is passed over even if the gift is a favourite.
            if (FriendShipUtil::IsLimitLevelExp(unit->friendShipPoint)) continue;
            if (chosen == nullptr || ItemUtil::IsFavItem(*unit, gift.item_id)) chosen = unit;
            if (ItemUtil::IsFavItem(*unit, gift.item_id)) break;
        }
        if (chosen == nullptr) continue;
        Service().GiftItemForUnit(chosen->unit_id, {gift});
        isSpent = true;
    }
    return isSpent;
}

bool Campaign::Farm(const PlatoonData::Members& members, int level) {
    const int experience = StatusUtil::CalcNeedExpForLevel(level);
    // The member furthest behind decides how much to sweep. With nobody behind, or no units at
    // all, it stays 0 and there is no sweep.
    int missing = 0;
    for (const int id : members) {
        if (const UnitData* unit = Service().LoadUnit(id))
            missing = std::max(missing, experience - unit->exp);
    }
    if (missing <= 0) return false;
    const QuestRow* best = nullptr;
    for (const QuestRow& row : LocalDBAccesser::GetInstance()->GetQuestList()) {
        if (row.id == 0 || !Service().GetQuestFlag(row.id)) continue;
        // On equal experience the earlier row stays.
        if (best == nullptr || row.BaseUnitExp > best->BaseUnitExp) best = &row;
    }
    if (best == nullptr) return false;
    // The sweep takes the first platoon and the platoon's own price, keeping enough for one battle.
    Service().PlatoonSet({0, members});
    int runs = 0;
    // Asking for `runs + 2` covers the run about to be added and the one battle kept back. Lacking
    // 1,000 at 300 a run, it stops at four runs, as 3 x 300 is still short, unless the supplies or
    // kMaxCount stop it sooner.
    while (runs < SkipBattleWindowScript::kMaxCount && runs * best->BaseUnitExp < missing &&
           CanSortie(members, runs + 2)) {
        ++runs;
    }
    if (runs == 0) return false;
    Service().BeginQuest(best->id, 0);
    Service().QuestClear(runs);
    return true;
}

}  // namespace hexfront::bot
