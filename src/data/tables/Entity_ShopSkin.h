#pragma once

#include "engine/assets/Table.h"

namespace hexfront {

/// A look that is sold for diamonds. The id is the row's index.
struct ShopSkinRow {
    static void Describe(Fields<ShopSkinRow>& fields);

    int id = 0;
    int SkinId = 0;
    int Price = 0;
    int Discount = 0;
};

using Entity_ShopSkin = Table<ShopSkinRow>;

}  // namespace hexfront
