#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// A unit: a character and her vehicle. The id is the row's index and the unit's slot in the save.
struct UnitRow {
    static void Describe(Fields<UnitRow>& fields);

    int id = 0;
    std::string CharaName;
    bool Enable = false;  ///< Whether a player can own her.
    int Rarity = 0;
    std::string Animal;
    std::string DataName;    ///< The base name of her pictures and talk lines.
    std::vector<int> Skins;  ///< Rows of the look table, the base look first.
    int ViewId = 0;
    float Weight = 0;  ///< In tonnes.
    std::vector<std::string> Countries;
    std::vector<std::string> CannonNames;
    std::vector<int> Ammos;
    std::vector<std::string> WeaponsViewName;
    std::vector<int> WeaponsCaliber;  ///< Each entry above 0 is a gun.
    int BulletCost = 0;
    int FuelCost = 0;
    std::vector<std::string> LikeGifts;
    int UseFuel = 0;
    std::string Types;               ///< The name of her vehicle class.
    std::vector<int> BreakThroughs;  ///< A bonus row for each step.
    std::vector<int> Skills;         ///< Her board skills, as rows of the skill table.
    int hp = 0;
    float reload = 0;  ///< In seconds.
    int atk = 0;
    int agi = 0;
    int def = 0;
    std::vector<int> PanelSkills;  ///< A panel row for each cell, ring by ring.
    std::string Ill;               ///< The illustration credit.

    // The main skill. Each list of this and the other two skills has an entry for every skill level.
    std::string SkillName;
    std::string SkillDescript;
    std::vector<float> SkillT;
    std::vector<int> SkillValue1;
    std::vector<int> SkillValue2;
    std::vector<int> SkillValue3;

    std::string NormalSkillName;
    std::string NormalSkillTrigger;
    std::string NormalSkillDescript;
    std::vector<float> NormalSkillT;
    std::vector<int> NormalSkillValue1;  ///< How many events the skill waits for.
    std::vector<int> NormalSkillValue2;

    std::string SubSkillName;
    std::string SubSkillTrigger;
    std::string SubSkillDescript;
    std::vector<float> SubSkillT;
    std::vector<int> SubSkillV1;

    int MoveType = 0;
    std::string Descript;
    std::string PartsDescript;
};

using Entity_UnitParam = Table<UnitRow>;

}  // namespace hexfront
