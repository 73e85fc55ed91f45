#pragma once

#include "engine/assets/Table.h"

namespace hexfront {

/// One thing that a quest may pay. Row 0 goes to every first clear.
struct QuestRewardRow {
    static void Describe(Fields<QuestRewardRow>& fields);

    int QuestID = 0;
    int Index = 0;  ///< A quest's rows of one index form a slot, which pays one of them.
    bool IsFirstClear = false;
    int Rarity = 0;  ///< 1 to 4: the slot's chance, falling.
    int RewardType = 0;
    int ItemId = 0;
    int MinValue = 0;
    int MaxValue = 0;
};

using Entity_QuestReward = Table<QuestRewardRow>;

}  // namespace hexfront
