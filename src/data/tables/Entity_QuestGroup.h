#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// A tab of a quest list. The id is the row's index.
struct QuestGroupRow {
    static void Describe(Fields<QuestGroupRow>& fields);

    int id = 0;
    std::string ViewName;
    std::vector<int> QuestIds;
};

using Entity_QuestGroup = Table<QuestGroupRow>;

}  // namespace hexfront
