/*
 * Decides whether a unit likes a gift and adds up the friendship points that a batch of gifts
 * earns. The sum asks the lookup by id, which fetches both rows and hands them to the comparison
 * of gift types.
 */
#include "data/ItemUtil.h"

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Log.h"
#include "player/UnitData.h"

namespace hexfront {

bool ItemUtil::IsFavItem(const UnitData& unitData, int itemId) {
    const UnitRow* unit = unitData.GetUnitParam();
    const ItemRow* gift = LocalDBAccesser::GetInstance()->GetItemParam(itemId);
    // A missing row counts as not liked, so such a gift still earns the lower points.
    return unit != nullptr && gift != nullptr && IsFavItem(*unit, *gift);
}

bool ItemUtil::IsFavItem(const UnitRow& unitParam, const ItemRow& itemParam) {
    for (const std::string& liked : unitParam.LikeGifts) {
        if (liked == "none") continue;
        for (const std::string& giftType : itemParam.GiftType) {
            Log::Info("{} {}", giftType, liked);
            if (giftType == liked) return true;
        }
    }
    return false;
}

int ItemUtil::CalcAddFriendShipPoint(const UnitData& unit, const std::vector<ItemData>& items) {
    constexpr int kLikedPoints = 50;
    constexpr int kOtherPoints = 20;
    int points = 0;
    for (const ItemData& gift : items) {
        if (gift.item_id < 0) continue;
        const int each = IsFavItem(unit, gift.item_id) ? kLikedPoints : kOtherPoints;
        // Three liked gifts add 150; a huge count stops at the int limit instead of wrapping.
        points = SaturatingAdd(points, SaturatingMultiply(gift.value, each));
    }
    return points;
}

}  // namespace hexfront
