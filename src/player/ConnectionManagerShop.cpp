/*
 * Builds a shop's offer list from the tables and the save, and sells offers and skins. A purchase
 * of an offer answers with a freshly built list whether it succeeds or is refused, and SuccessBuy
 * alone tells the two apart. A skin purchase answers with a message for the player instead, where
 * no message means success. In both, the tests come before the payment, so a refusal takes
 * nothing.
 */
#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "engine/core/Log.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"

namespace hexfront {

ShopRecieveData ConnectionManager::LoadShopData(int shopIndex) const {
    ShopRecieveData goods;
    for (const ShopItemRow& row : LocalDBAccesser::GetInstance()->GetShopList()) {
        if (row.Type != shopIndex) continue;
        // The position counts only the rows of this shop. Together with the shop index it is the
        // key of the stored purchase count, so moving or inserting a row in the table shifts old
        // counts onto other offers.
        const int position = static_cast<int>(goods.ShopItemDatum.size());
        goods.ShopItemDatum.push_back({
            .Id = row.id,
            .ItemId = row.ItemId,
            .ItemValue = row.Value,
            .CostItemId = row.CostItemId,
            .CostValue = row.Price,
            .CostDiscount = row.Discount,
            .LimitValue = row.LimitBuyCount,
            .LimitCurrent = m_saveData.GetShopItemLimit(position, shopIndex),
            .ShopIndex = shopIndex,
            .ShopListIndex = position,
            .ItemType = row.ItemType,
        });
        // Each cost item is listed once, in the order in which the offers first name it.
        if (std::ranges::count(goods.HasCosts, row.CostItemId, &ItemData::item_id) == 0) {
            goods.HasCosts.push_back({row.CostItemId});
        }
    }
    return goods;
}

ShopRecieveData ConnectionManager::BuyShopItem(const ShopItemData& shopItem, int value) {
    // Price, cost item and goods come from the table row; the caller's copy serves only for the
    // row id and the place in the shop.
    const ShopItemRow* row = LocalDBAccesser::GetInstance()->GetDailyShopItem(shopItem.Id);
    if (row == nullptr) {
        Log::Error("cant buy");
        return LoadShopData(shopItem.ShopIndex);
    }
    // A cost id below 0 marks an offer without an item price, so nothing is charged. Otherwise a
    // Price of 200 with a Discount of 25 comes to 150.
    const int price = row->CostItemId >= 0 ? DiscountedPrice(row->Price, row->Discount) : 0;
    const int held = LoadItemValue(row->CostItemId);
    if (held < price) {
        Log::Error("cant buy = {} res = {} costId = {}", price, held, row->CostItemId);
        return LoadShopData(shopItem.ShopIndex);
    }

    if (row->ItemType == offer_type::kItem) Grant({row->ItemId, row->Value, reward_type::kItem});
    if (row->ItemType == offer_type::kSkin) Grant({row->ItemId, 1, reward_type::kSkin});
    ReleaseItemCheckSafe(row->CostItemId, price);
    m_saveData.AddShopItemLimit(shopItem.ShopListIndex, shopItem.ShopIndex, value);
    m_saveData.AddFlagCount(counter::kPurchases, 1);
    Save();

    // Loaded after the limit has been raised, so that LimitCurrent already counts this purchase.
    ShopRecieveData goods = LoadShopData(shopItem.ShopIndex);
    goods.SuccessBuy = true;
    return goods;
}

std::optional<std::string> ConnectionManager::BuySkin(const ShopSkinRow& shopSkinData) {
    // Ownership is tested first, so a player who has the skin is told so even when short of
    // diamonds.
    if (HasSkin(shopSkinData.SkinId)) return "所持済みのスキンです";
    if (LoadItemValue(item::kDiamond) < shopSkinData.Price) return "交換用アイテムが足りません";
    ReleaseItemCheckSafe(item::kDiamond, shopSkinData.Price);
    Grant({shopSkinData.SkinId, 1, reward_type::kSkin});
    return std::nullopt;
}

}  // namespace hexfront
