#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// What a cell of the skill panel gives. The id is the row's index, from 1.
struct SkillPanelRow {
    static void Describe(Fields<SkillPanelRow>& fields);

    int id = 0;
    std::string SkillName;
    std::string IconName;
    int SkillType = 0;  ///< 1 to 4: picks the materials that the cell costs.
    std::string Descript;
    int SkillIndex = 0;
    int Atk = 0;
    int Def = 0;
    int Health = 0;
    int Agi = 0;
    int Fuel = 0;
    int Bullet = 0;
    int IgnoreArmor = 0;  ///< Per cent.
    int ReloadSpeed = 0;  ///< Per cent.
};

using Entity_SkillPanelParam = Table<SkillPanelRow>;

}  // namespace hexfront
