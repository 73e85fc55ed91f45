#pragma once

#include <vector>

#include "player/ItemData.h"

namespace hexfront {

struct ItemRow;
struct UnitData;
struct UnitRow;

/// What gifts mean to a unit.
class ItemUtil {
public:
    static bool IsFavItem(const UnitData& unitData, int itemId);
    static bool IsFavItem(const UnitRow& unitParam, const ItemRow& itemParam);

    /// An entry whose id is below 0 is an empty place, and gives nothing.
    static int CalcAddFriendShipPoint(const UnitData& unit, const std::vector<ItemData>& items);
};

}  // namespace hexfront
