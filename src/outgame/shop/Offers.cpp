/*
 * Looks up in the local tables what an offer sells, and sends its purchase through
 * ConnectionManager, so that callers share one way of naming goods and one way of buying them.
 */
#include "outgame/shop/Offers.h"

#include "data/LocalDBAccesser.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaGetWindow.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

std::string OfferName(const ShopItemData& offer) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    if (offer.ItemType == offer_type::kSkin) {
        if (const UnitSkinRow* skin = tables->GetUnitSkin(offer.ItemId))
            return "スキン「" + skin->SkinViewName + "」";
    } else if (offer.ItemType == offer_type::kItem) {
        if (const ItemRow* item = tables->GetItemParam(offer.ItemId)) return item->ItenName;
    }
    // Reached for an unknown type as well as for an id without a row, so callers have to test for
    // the empty string.
    return {};
}

ShopRecieveData BuyOffer(const ShopItemData& offer) {
    ShopRecieveData goods = ConnectionManager::GetInstance()->BuyShopItem(offer, 1);
    // A refused purchase is handed back as it came, with no toast, so wording the refusal is left
    // to the caller.
    if (!goods.SuccessBuy) return goods;

    ItemValueViewerListScript::GetInstance()->UpdateValue();
    if (const std::string name = OfferName(offer); !name.empty()) {
        // A look's name ends in a bracket, which needs no space after it.
        const char* gap = offer.ItemType == offer_type::kSkin ? "" : " ";
        NoticeWindowManager::GetInstance()->AddMessage(name + gap + "を購入しました");
    }
    return goods;
}

Task SkinGetCor(int skinId) {
    // An id without a row ends the task at once, with no window.
    if (const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(skinId))
        co_await CharaGetWindow::GetInstance()->ShowCor(*skin, "", skin->Descript);
}

}  // namespace hexfront
