/*
 * Ties readable names to the numeric unit ids, so that code can single out a unit, as the passive
 * bonuses do when they cast a row's id to this type.
 */
#pragma once

namespace hexfront {

/// The units by their data names. Each value is the unit's id.
enum class UnitName {
    // Renumbering an entry would hand its passive bonus to another unit.
    churchillmk1 = 0,
    m24chaffee = 1,
    hetzer = 2,
    pz1c = 3,
    tigerp = 4,
    ru251 = 5,
    amx40 = 6,
    archer = 7,
    chito = 8,
    lekpzm41 = 9,
    xm551sheridan = 10,
    m41walkerbulldog = 11,
    tog2 = 12,
    vk1602leopard = 13,
    m3lee = 14,
    is3 = 15,
    su152 = 16,
    m56scorpion = 17,
    vk3002m = 18,
    su100 = 19,
    tiger1 = 20,
    tiger2 = 21,
    maus = 22,
    bison = 23,
    m7priest = 24,
    bishop = 25,
    su26 = 26,
    type3fighterhienotu = 27,
    type3fighterhienkou = 28,
    me264 = 29,
    pzivh = 30,
    is1 = 31,
    is2 = 32,
    is4 = 33,
    centurionmk1 = 34,
    chinu = 35,
    m2a4 = 36,
    m2midium = 37,
    m3stuart = 38,
    m4sherman = 39,
    t71 = 40,
    t3476ural = 41,
    m10wolverine = 42,
    panjandrumno1 = 43,
    panjandrumno2 = 44,
    panjandrumno3 = 45,
};

// A scoped enum does not convert to int by itself.
constexpr int ToUnitId(UnitName name) {
    return static_cast<int>(name);
}

}  // namespace hexfront
