#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// What one break-through adds. The id is the row's index.
struct BreakThroughBonusRow {
    static void Describe(Fields<BreakThroughBonusRow>& fields);

    int id = 0;
    std::string whoes;
    std::vector<std::string> ParamTargets;
    std::vector<int> ParamValues;  ///< Per cent of the base stat, one for each of `ParamTargets`.
};

using Entity_BreakThroughBonus = Table<BreakThroughBonusRow>;

}  // namespace hexfront
