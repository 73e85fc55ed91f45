/*
 * Fills one offer row and reports a press on its buy button. SetData stores the offer and the
 * callback, then lets price, limit and goods each read the stored copy. The press hands that same
 * copy to the callback, so the row itself neither buys nor counts anything.
 */
#include "outgame/shop/ShopItemButtonScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "outgame/shop/Offers.h"
#include "player/Costs.h"
#include "units/items/ItemButtonScript.h"

namespace hexfront {

void ShopItemButtonScript::Describe(Fields<ShopItemButtonScript>& fields) {
    fields.Add("itemButton", &ShopItemButtonScript::m_itemButton)
        .Add("text", &ShopItemButtonScript::m_text)
        .Add("freeText", &ShopItemButtonScript::m_freeText)
        .Add("remainText", &ShopItemButtonScript::m_remainText)
        .Add("buyButton", &ShopItemButtonScript::m_buyButton)
        .Add("costItemImage", &ShopItemButtonScript::m_costItemImage)
        .Add("itemNameText", &ShopItemButtonScript::m_itemNameText)
        .Add("soldOutImage", &ShopItemButtonScript::m_soldOutImage)
        .Add("buttonText", &ShopItemButtonScript::m_buttonText)
        .Method("OnClickEnter", &ShopItemButtonScript::OnClickEnter);
}

void ShopItemButtonScript::FillRow(Object& row, const std::vector<ShopItemData>& offers, int index,
                                   Callback<ShopItemData> callback) {
    const ShopItemData* offer = ElementAt(offers, index);
    row.SetActive(offer != nullptr);
    if (offer != nullptr) row.Get<ShopItemButtonScript>()->SetData(*offer, std::move(callback));
}

void ShopItemButtonScript::SetData(const ShopItemData& data, Callback<ShopItemData> callback) {
    // Stored before the Show methods run, since they and OnClickEnter read the member and not the
    // parameter.
    m_shopItemData = data;
    m_onClickEnterCallBack = std::move(callback);

    const std::string name = OfferName(data);
    m_itemButton->SetActive(!name.empty());
    if (name.empty()) return;
    m_itemNameText->SetText(name);
    ShowPrice();
    ShowLimit();
    ShowGoods();
}

void ShopItemButtonScript::ShowPrice() {
    const int price = DiscountedPrice(m_shopItemData.CostValue, m_shopItemData.CostDiscount);
    // A negative cost id marks an advert offer whatever its price, and a discounted price of 0
    // marks a free one. Cost id 3 at price 0 shows the free label; cost id -1 shows the advert
    // label. Rows are recycled, so both branches also blank what the other one fills.
    const bool isAdvert = m_shopItemData.CostItemId < 0;
    const bool isPaid = !isAdvert && price > 0;

    m_costItemImage->SetActive(isPaid);
    m_text->SetText(isPaid ? std::to_string(price) : "");
    if (isPaid) {
        const ItemRow* cost = LocalDBAccesser::GetInstance()->GetItemParam(m_shopItemData.CostItemId);
        m_costItemImage->SetSprite(cost != nullptr ? StreamingAssetManager::GetInstance()->LoadItemIcon(*cost)
                                                   : nullptr);
        m_freeText->SetText("");
        m_buttonText->SetText("購入");
    } else {
        m_freeText->SetText(isAdvert ? "広告視聴で入手" : "無料！");
        m_buttonText->SetText(isAdvert ? "A D" : "取得");
    }
}

void ShopItemButtonScript::ShowLimit() {
    // With LimitValue 5 and LimitCurrent 2 the label reads 3/5 and the buy button shows; at 5 of 5
    // nothing remains and the sold-out picture shows instead.
    const int remaining = m_shopItemData.LimitValue - m_shopItemData.LimitCurrent;
    m_remainText->SetText(fmt::format("残り  {}/{}", remaining, m_shopItemData.LimitValue));
    m_buyButton->SetActive(remaining > 0);
    m_soldOutImage->SetActive(remaining <= 0);
}

void ShopItemButtonScript::ShowGoods() {
    if (m_shopItemData.ItemType == offer_type::kSkin) {
        // The skin's row exists here, because SetData returns early when the same lookup yields no
        // name.
        m_itemButton->SetData(LocalDBAccesser::GetInstance()->GetUnitSkin(m_shopItemData.ItemId));
    } else {
        m_itemButton->SetData(m_shopItemData.ItemId, m_shopItemData.ItemValue);
    }
}

}  // namespace hexfront
