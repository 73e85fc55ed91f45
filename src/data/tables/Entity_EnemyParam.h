#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"

namespace hexfront {

/// An enemy. Rows are found by id, and sorted by it.
struct EnemyRow {
    static void Describe(Fields<EnemyRow>& fields);

    int id = 0;
    std::string CharaName;
    std::string test;
    std::string DataName;
    std::string Types;  ///< The name of its vehicle class.
    bool isHead = false;
    bool isBoss = false;
    std::vector<int> Skill;
    int hp = 0;
    int atk = 0;
    int agi = 0;
    int def = 0;
    float reload = 0;  ///< In seconds.
};

using Entity_EnemyParam = Table<EnemyRow>;

}  // namespace hexfront
