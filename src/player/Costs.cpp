/*
 * Holds the price and experience tables and turns them into lists of items to pay. The functions
 * change nothing: the caller checks the stock and pays. A table entry gives amounts by grade, and
 * a series of item ids is joined to it to make the list. Requests outside a table have a defined
 * answer, such as no experience, an empty list or the centre's price. Sums and products that could
 * grow too large stop at the int limits.
 */
#include "player/Costs.h"

#include <array>
#include <cstdlib>

#include "data/Bounded.h"
#include "data/MapPos.h"
#include "data/SalvageRules.h"
#include "data/tables/Entity_UnitParam.h"
#include "player/UnitData.h"

namespace hexfront {
namespace {

struct ExpItem {
    int itemId;
    int experience;
};

constexpr std::array kExpItems{
    ExpItem{item::kExpSmall, 500},
    ExpItem{item::kExpMedium, 2'000},
    ExpItem{item::kExpLarge, 10'000},
    ExpItem{item::kExpHuge, 100'000},
};

// It names no item ids, so the same amounts can serve several series of materials, as the panel's
// rings do.
struct Recipe {
    std::array<int, 4> materials;  ///< How many of each grade, the most common first.
    int money;
};

// From level 0 up.
constexpr std::array kSkillLevels{
    Recipe{{3, 0, 0, 0}, 3'000},
    Recipe{{12, 2, 0, 0}, 25'000},
    Recipe{{0, 6, 4, 0}, 60'000},
    Recipe{{0, 0, 0, 1}, 150'000},
};

// From the centre out. The centre's price holds beyond the last ring as well.
constexpr std::array kPanelRings{
    Recipe{{0, 0, 0, 0}, 100},     Recipe{{3, 0, 0, 0}, 1'000}, Recipe{{12, 2, 0, 0}, 15'000},
    Recipe{{0, 12, 0, 0}, 75'000}, Recipe{{0, 6, 4, 0}, 100},
};

const item::Series& PanelMaterials(int skillType) {
    switch (skillType) {
        case 2: return item::kPanelMaterialsA;
        case 3: return item::kPanelMaterialsB;
        default: return item::kPanelMaterialsC;
    }
}

/// The rarest material first.
std::vector<ItemData> ListCost(const Recipe& recipe, const item::Series& series) {
    std::vector<ItemData> cost;
    // The index is unsigned, so it is tested before it is lowered; a loop that ran while grade >=
    // 0 would not end. The amounts {12, 2, 0, 0} list 2 of the second grade, then 12 of the first.
    // A series may have at most four grades, because at() throws beyond the amounts.
    for (std::size_t grade = series.size(); grade-- > 0;) {
        if (recipe.materials.at(grade) > 0) cost.push_back({series.at(grade), recipe.materials.at(grade)});
    }
    // Added even when no material is needed, so the list is never empty and its last entry is the
    // money.
    cost.push_back({item::kMoney, recipe.money});
    return cost;
}

}  // namespace

int ExperienceOf(int itemId) {
    const auto* const found = std::ranges::find(kExpItems, itemId, &ExpItem::itemId);
    return found != kExpItems.end() ? found->experience : 0;
}

std::vector<ItemData> SkillLevelCost(int level) {
    // A level below 0 asks for the money of level 0, 3000, and no materials.
    if (level < 0) return {{item::kMoney, kSkillLevels.front().money}};
    // The table ends at level 3, so level 4 and above find no recipe and give an empty list.
    const Recipe* recipe = ElementAt(kSkillLevels, level);
    return recipe != nullptr ? ListCost(*recipe, item::kSkillMaterials) : std::vector<ItemData>{};
}

// A cell at (1, -2) is measured as (1, 2).
int PanelRing(Vec2i offset) {
    // The grid's distance holds only for rows from 0 up, and the panel is the same above and below its
    // centre.
    return MapPos::GetLength(offset.x, std::abs(offset.y), 0, 0);
}

std::vector<ItemData> PanelCellCost(int ring, int skillType) {
    const Recipe* recipe = ElementAt(kPanelRings, ring);
    // Ring 5 lies outside the table and costs what the centre does: 100 money and no materials.
    return ListCost(recipe != nullptr ? *recipe : kPanelRings.front(), PanelMaterials(skillType));
}

bool HasBreakThroughLeft(int rarity, int breakthroughCount) {
    // Each break-through adds a star to those of her rarity.
    constexpr int kMostStars = 5;
    // With rarity 3 and one break-through she stands at 4, so one more is allowed; after the
    // second she stands at 5 and none is left.
    return SaturatingAdd(rarity, breakthroughCount) < kMostStars;
}

ItemData SalvageCost(int count, bool isTicket) {
    if (!isTicket) return {item::kDiamond, SaturatingMultiply(salvage::kDiamondsPerDraw, count)};
    // A ticket pays for the whole batch, so the amount is 1 for ten draws as well, while diamonds
    // grow with the count.
    return {count == salvage::kTenDraws ? item::kTenTicket : item::kSingleTicket, 1};
}

int DiscountedPrice(int price, int discountPercent) {
    // Widened to 64 bits before multiplying, so a high price cannot overflow. A price of 999 at 15
    // percent off is 84915 / 100, which truncates to 849.
    return Saturate((100 - std::int64_t{discountPercent}) * price / 100);
}

SupplyCost RunCost(std::span<const UnitData* const> team) {
    SupplyCost cost;
    for (const UnitData* unit : team) {
        if (unit == nullptr) continue;
        // Each member that is not null must have a table row, as every unit from LoadUnit does.
        cost.fuel = SaturatingAdd(cost.fuel, unit->GetUnitParam()->FuelCost);
        cost.ammo = SaturatingAdd(cost.ammo, unit->GetUnitParam()->BulletCost);
    }
    return cost;
}

SupplyCost Times(SupplyCost cost, int runs) {
    return {SaturatingMultiply(cost.fuel, runs), SaturatingMultiply(cost.ammo, runs)};
}

}  // namespace hexfront
