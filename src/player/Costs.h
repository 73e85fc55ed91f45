#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "player/ItemData.h"

// What growth and goods cost, and what is given for them.
namespace hexfront {

struct UnitData;

/// What one of that item gives a unit; 0 for an item of any other kind.
int ExperienceOf(int itemId);

/// For raising a skill from `level`: the materials, then the money. Empty at the top level.
std::vector<ItemData> SkillLevelCost(int level);

/// The steps from the skill panel's centre to the cell at that offset.
int PanelRing(Vec2i offset);
/// The materials of a panel row's `SkillType`, then the money.
std::vector<ItemData> PanelCellCost(int ring, int skillType);

/// The rarer a unit, the fewer break-throughs she has.
bool HasBreakThroughLeft(int rarity, int breakthroughCount);

ItemData SalvageCost(int count, bool isTicket);

/// Rounded down.
int DiscountedPrice(int price, int discountPercent);

/// What one run of a quest takes from the supplies.
struct SupplyCost {
    int fuel = 0;
    int ammo = 0;
};

/// Each member's own fuel and ammunition, summed; an empty slot (null) costs nothing.
SupplyCost RunCost(std::span<const UnitData* const> team);
/// That many runs of it.
SupplyCost Times(SupplyCost cost, int runs);

}  // namespace hexfront
