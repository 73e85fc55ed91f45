#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// An item. The id is the row's index and the item's slot in the save.
struct ItemRow {
    static void Describe(Fields<ItemRow>& fields);

    int id = 0;
    std::string ItenName;
    std::string dataName;   ///< The icon is this and "_itemicon".
    bool IsEnable = false;  ///< False for a row that only keeps its id free.
    int rarity = 0;
    int type = 0;  ///< 2 is a gift.
    std::vector<std::string> GiftType;
    std::string descript;
};

using Entity_ItemParam = Table<ItemRow>;

}  // namespace hexfront
