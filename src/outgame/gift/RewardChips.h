#pragma once

#include <span>

#include "player/GiftItemData.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

/// Shows a reward on each chip, as far as both last, and takes the spare chips out of sight.
inline void ShowRewards(std::span<const Ref<ItemButtonScript>> chips,
                        std::span<const RewardItemData> rewards) {
    for (std::size_t i = 0; i < chips.size(); ++i) {
        chips[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) chips[i]->SetData(rewards[i]);
    }
}

}  // namespace hexfront
