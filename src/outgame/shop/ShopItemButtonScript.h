#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"
#include "player/Replies.h"

namespace hexfront {

class ItemButtonScript;

/// One offer of a shop or an exchange: the goods, the price, how many are left, and the button that buys.
/// Template: `ShopItemButton`.
class ShopItemButtonScript : public Component {
public:
    static void Describe(Fields<ShopItemButtonScript>& fields);

    /// Fills a row of a recycling list with the offer at `index`, or hides it when there is none.
    static void FillRow(Object& row, const std::vector<ShopItemData>& offers, int index,
                        Callback<ShopItemData> callback);

    /// `callback` is given the offer when the buy button is pressed.
    void SetData(const ShopItemData& data, Callback<ShopItemData> callback);
    void OnClickEnter() { m_onClickEnterCallBack(m_shopItemData); }

private:
    void ShowPrice();
    void ShowLimit();
    void ShowGoods();

    Ref<ItemButtonScript> m_itemButton;
    Ref<Text> m_text;
    Ref<Text> m_freeText;
    Ref<Text> m_remainText;
    Ref<Button> m_buyButton;
    Ref<Image> m_costItemImage;
    ShopItemData m_shopItemData;
    Ref<Text> m_itemNameText;
    Ref<Image> m_soldOutImage;
    Ref<Text> m_buttonText;
    Callback<ShopItemData> m_onClickEnterCallBack;
};

}  // namespace hexfront
