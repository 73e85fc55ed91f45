/*
 * Rolls the rewards of a number of won quest runs. In every run the first row of each slot decides
 * whether the slot pays; if it does, one row of the slot is drawn and its amount rolled. A slot
 * must hold at least one row, because its first is read without a test.
 */
#include "player/QuestRewards.h"

#include <algorithm>
#include <array>

#include "data/Bounded.h"
#include "engine/core/Random.h"

namespace hexfront {
namespace {

void AddDrop(std::vector<ItemResultData>& lines, const RewardSlot& slot) {
    const QuestRewardRow& row = *ValueAt(slot, Random::Range(0, static_cast<int>(slot.size())));
    // Range leaves out its upper bound, hence the 1: MinValue 2 and MaxValue 4 give 2, 3 or 4. The
    // saturating sum keeps the highest int from wrapping.
    const int amount = Random::Range(row.MinValue, SaturatingAdd(row.MaxValue, 1));
    const bool isFirst = slot.front()->IsFirstClear;
    const auto line = std::ranges::find(lines, row.ItemId, &ItemResultData::item_id);
    if (isFirst || line == lines.end()) {
        lines.push_back({row.ItemId, amount, isFirst});
    } else {
        line->add_value = SaturatingAdd(line->add_value, amount);
    }
}

}  // namespace

int DropChance(int rarity) {
    constexpr std::array kChances{0, 100, 50, 25, 10};
    return ValueAt(kChances, rarity);
}

std::vector<ItemResultData> DrawQuestRewards(const std::vector<RewardSlot>& slots, int runs) {
    std::vector<ItemResultData> lines;
    for (int run = 0; run < runs; ++run) {
        for (const RewardSlot& slot : slots) {
            const QuestRewardRow& head = *slot.front();
            // The roll runs from 0 to 99, so a chance of 100 always pays, 0 never does, and 25
            // pays on 0 to 24.
            if (head.IsFirstClear || Random::Range(0, 100) < DropChance(head.Rarity)) AddDrop(lines, slot);
        }
    }
    return lines;
}

}  // namespace hexfront
