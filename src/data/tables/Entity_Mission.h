#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// A mission. The id is the row's index and its flag in the save.
struct MissionRow {
    static void Describe(Fields<MissionRow>& fields);

    int id = 0;
    int MissoinType = 0;  ///< 0 daily, 1 weekly, 2 monthly, 3 main, 4 event.
    int OpenTrigger = 0;  ///< The mission whose reward must be taken first, or -1.
    std::string MissionTitle;
    int TriggerCount = 0;
    int TriggerItem = 0;  ///< The index of the counter that it watches.
    std::vector<int> RewardIDs;
    std::vector<int> RewardTypes;  ///< 1 an item, 2 a unit's parts, 3 a look.
    std::vector<int> RewardValues;
};

using Entity_Mission = Table<MissionRow>;

}  // namespace hexfront
