#pragma once

#include "engine/assets/Table.h"

namespace hexfront {

/// One prize of a salvage pool.
struct GachaRow {
    static void Describe(Fields<GachaRow>& fields);

    int id = 0;
    int rewardType = 0;  ///< 1 an item, 2 a unit's parts.
    int rewardId = 0;
    int value = 0;
};

using Entity_GachaTable = Table<GachaRow>;

}  // namespace hexfront
