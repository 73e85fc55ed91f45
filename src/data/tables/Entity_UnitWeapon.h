#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace hexfront {

/// A gun. Rows are found by id, and sorted by it.
struct UnitWeaponRow {
    static void Describe(Fields<UnitWeaponRow>& fields);

    int id = 0;
    std::string WeaponName;
    std::string DataName;
    std::string Descript;
    int BulletSize = 0;
    int Atk = 0;
    int MagagineReload = 0;
    int MagazineSize = 0;
    int BulletReload = 0;
    std::string EffectName;
};

using Entity_UnitWeapon = Table<UnitWeaponRow>;

}  // namespace hexfront
