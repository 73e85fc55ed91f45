#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// A board skill. The id is the row's index, from 1.
struct SkillRow {
    static void Describe(Fields<SkillRow>& fields);

    int id = 0;
    std::string SkillName;
    std::string IconName;  ///< The sprite is "skillicon_" and this.
    int Cost = 0;          ///< The fuel that its unit must have.
    int IconColor = 0;
    int IconIndex = 0;
    bool IsSP = false;
    bool IsPassive = false;
    int Target = 0;  ///< 0 the unit, 1 a chosen enemy, 2 all allies, 3 all enemies.
    int CoolTime = 0;
    std::string Descript;
    bool killUnit = false;
    int specialTrigger = 0;  ///< 1 on each evasion, 2 when the unit fights alone.
    int criticalRezist = 0;
    std::string triggerCountry;  ///< "null" for every country.
    int connectSkillId = 0;      ///< The skill that follows on the same targets, or -1.
    bool isStealth = false;
    bool isHate = false;
    bool isTarget = false;
    bool isDefence = false;
    bool dontMove = false;
    bool cantAttack = false;
    int fastAttackCount = 0;
    int fastAttack = 0;
    int supportFire = 0;
    std::vector<std::string> ParamTargets;
    std::vector<int> ParamValues;  ///< Per cent, one for each of `ParamTargets`.
};

using Entity_Skill = Table<SkillRow>;

}  // namespace hexfront
