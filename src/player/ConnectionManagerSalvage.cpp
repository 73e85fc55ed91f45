/*
 * Takes payment for a salvage draw, rolls its prizes, books them into the save and returns them
 * for display. The single and ten-draw entry points only fix the count; the shared method does the
 * work. For each prize it rolls a rarity and then asks that rarity's pool for a row. The save is
 * written at the end, once payment, prizes and counters have all been applied.
 */
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "data/SalvageRules.h"
#include "data/UnitName.h"
#include "engine/core/Random.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"

namespace hexfront {
namespace {

/// The tutorial goes on to create this unit from a player's first draw.
constexpr GachaRewardData kFirstPrize{
    .ItemId = ToUnitId(UnitName::pz1c),
    .ItemType = reward_type::kUnitParts,
    .value = 1,
    .rarity = salvage_rarity::kSR,
    .isNew = true,
};

const GachaRow* DrawFromPool(int rarity) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    switch (rarity) {
        case salvage_rarity::kSSR: return tables->GetRandSSR();
        case salvage_rarity::kSR: return tables->GetRandSR();
        default: return tables->GetRandRare();
    }
}

GachaRewardData DrawPrize(int highestRoll) {
    // The upper bound of Range is exclusive, so this rolls from 1 to highestRoll inclusive.
    const int rarity = salvage::RarityOf(Random::Range(1, highestRoll + 1));
    const GachaRow* row = DrawFromPool(rarity);
    // When the pool gives no row, the prize keeps id, type and value at 0 and reports only the
    // rolled rarity.
    if (row == nullptr) return {.rarity = rarity};
    return {.ItemId = row->rewardId, .ItemType = row->rewardType, .value = row->value, .rarity = rarity};
}

}  // namespace

GachaResultData ConnectionManager::Gacha(int count, bool isTicket) {
    UseItems({SalvageCost(count, isTicket)});

    GachaResultData result;
    const bool isFirstDraw = count == 1 && GetGachaCount() == 0;
    for (int i = 0; i < count; ++i) {
        // The fixed prize needs a single draw with none before it, so a player who starts with a
        // ten-draw gets rolled prizes. The index goes into HighestRoll because a draw's odds may
        // depend on its place in the batch.
        GachaRewardData prize = isFirstDraw ? kFirstPrize : DrawPrize(salvage::HighestRoll(i, IsFirstRare()));
        if (prize.ItemType == reward_type::kItem) AddItemCheckSafe(prize.ItemId, prize.value);
        if (prize.ItemType == reward_type::kUnitParts) {
            // This must be asked before AddUnitParts. When one batch draws the same unit twice,
            // the first prize has then already left a part, and the second is not marked as new.
            if (LoadUnitPartsValue(prize.ItemId) == 0 && LoadUnit(prize.ItemId) == nullptr)
                prize.isNew = true;
            AddUnitParts(prize.ItemId, 1);
        }
        result.rewards.push_back(prize);
    }

    m_saveData.AddFlagCount(counter::kSalvageDraws, count);
    if (count == salvage::kTenDraws)
        m_saveData.TenthGachaCount = SaturatingAdd(m_saveData.TenthGachaCount, 1);
    Save();
    return result;
}

GachaResultData ConnectionManager::OneGacha(bool isTicket) {
    return Gacha(1, isTicket);
}

GachaResultData ConnectionManager::TenthGacha(bool isTicket) {
    return Gacha(salvage::kTenDraws, isTicket);
}

}  // namespace hexfront
