#pragma once

#include <algorithm>
#include <vector>

#include "data/Ids.h"

namespace hexfront {

/// An amount of one thing: a cost, a reward or a stock.
struct ItemData {
    int item_id = 0;
    int value = 0;
    int item_type = reward_type::kItem;

    bool operator==(const ItemData&) const = default;
};

struct ItemDatum {
    /// The first amount of that id, or null.
    const ItemData* Find(int itemId) const {
        const auto found = std::ranges::find(data, itemId, &ItemData::item_id);
        return found != data.end() ? &*found : nullptr;
    }

    std::vector<ItemData> data;
};

}  // namespace hexfront
