#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace hexfront {

/// A vehicle's class.
enum class UnitType {
    None = -1,
    CT,    ///< Tankette.
    LT,    ///< Light tank.
    MT,    ///< Medium tank.
    HT,    ///< Heavy tank.
    TD,    ///< Tank destroyer.
    ARTY,  ///< Self-propelled gun.
    FIGHTER,
    BOMBER,
    Count,
};

/// What the tables and the player call each class, in the order of `UnitType`.
inline constexpr std::array<std::string_view, static_cast<std::size_t>(UnitType::Count)> kUnitTypeNames{
    "豆戦車", "軽戦車", "中戦車", "重戦車", "駆逐戦車", "自走砲", "戦闘機", "爆撃機",
};

/// The class that a row's `Types` names exactly, or `None`.
constexpr UnitType ToUnitType(std::string_view types) {
    const auto* const found = std::ranges::find(kUnitTypeNames, types);
    if (found == kUnitTypeNames.end()) return UnitType::None;
    return static_cast<UnitType>(found - kUnitTypeNames.begin());
}

constexpr bool IsPlane(UnitType type) {
    return type == UnitType::FIGHTER || type == UnitType::BOMBER;
}

}  // namespace hexfront
