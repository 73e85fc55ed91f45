#pragma once

#include <vector>

#include "data/LocalDBAccesser.h"
#include "player/Replies.h"

namespace hexfront {

/// How often in a hundred runs a slot of that `Rarity` pays.
int DropChance(int rarity);

/// What so many won runs pay. A first-clear slot always pays, on a line of its own; the others are rolled,
/// and add to a line of the same item where there is one.
std::vector<ItemResultData> DrawQuestRewards(const std::vector<RewardSlot>& slots, int runs);

}  // namespace hexfront
