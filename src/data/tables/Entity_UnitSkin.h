#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// One look of a unit. The id is the row's index.
struct UnitSkinRow {
    static void Describe(Fields<UnitSkinRow>& fields);

    int id = 0;
    std::string CharaName;
    std::string DataName;
    int UnitId = 0;
    bool IsEnable = false;
    std::string SkinViewName;
    std::string SkinDataName;  ///< The suffix of its pictures' names; "default" has none.
    std::string Descript;
    float Stand_Pivot_X = 0;
    float Stand_Pivot_Y = 0;
    float Stand_Scale = 0;
    int TriggerType = 0;
    int TriggerItem = 0;
};

using Entity_UnitSkin = Table<UnitSkinRow>;

}  // namespace hexfront
