#pragma once

#include "engine/assets/Table.h"

namespace hexfront {

/// An offer of a shop. The id is the row's index.
struct ShopItemRow {
    static void Describe(Fields<ShopItemRow>& fields);

    int id = 0;
    int Type = 0;      ///< The shop: 0 daily, 1 weekly, 2 and up an event's.
    int ItemType = 0;  ///< 0 an item, 1 a look.
    int ItemId = 0;
    int Value = 0;
    int LimitBuyCount = 0;
    int CostItemId = 0;  ///< Below 0 for an offer that an advert pays.
    int Price = 0;
    int Discount = 0;  ///< Per cent.
};

using Entity_ShopItem = Table<ShopItemRow>;

}  // namespace hexfront
