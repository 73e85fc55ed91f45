/*
 * Holds the skin shop's part of ShopSceneScript. Rows come from the local tables, a press on a
 * card puts its look on display and arms the buy button, and BuySkinCor asks, buys and presents.
 * m_skinOffer carries the choice between these steps.
 */
#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/SelectWindowScript.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/shop/Offers.h"
#include "outgame/shop/ShopSceneScript.h"
#include "outgame/shop/ShopSkinButtonScript.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaImageScript.h"
#include "story/chara/CharaMessageWindow.h"
#include "story/chara/FigurePicture.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void ShopSceneScript::GoSkinShopScene() {
    ShowPage(kSkinPage);
    // A look chosen on an earlier visit is still on display, so the shopkeeper whom GoMenuScene
    // brought back has to leave again.
    if (m_skinOffer != nullptr) DismissShopkeeper();
}

void ShopSceneScript::DismissShopkeeper() {
    m_charaImage->SetActive(false);
    m_messageWindow->Hide();
}

void ShopSceneScript::OnUpdateItemSkin(int index, Ref<Object> row) {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    const ShopSkinRow* offer = tables->GetShopSkin(index);
    // A card needs both the offer and its skin, and is hidden when either is missing.
    const UnitSkinRow* skin = offer != nullptr ? tables->GetUnitSkin(offer->SkinId) : nullptr;
    row->SetActive(skin != nullptr);
    if (skin == nullptr) return;

    const auto look = [this, offer, skin] { LookAt(offer, skin); };
    // The selected card is found by comparing addresses, which relies on the table giving the same
    // row object for the same offer each time.
    row->Get<ShopSkinButtonScript>()->SetData(*offer, *skin, offer == m_skinOffer, {this, look});
}

void ShopSceneScript::LookAt(const ShopSkinRow* offer, const UnitSkinRow* skin) {
    m_skinOffer = offer;
    // Follows the assignment, because the refresh compares the rows with m_skinOffer to move the
    // selection mark.
    m_skinScroll->UpdateItem();
    DismissShopkeeper();
    m_skinCharaImage->SetData(*skin);
    SetFigurePicture(*m_sdCharaImage,
                     StreamingAssetManager::GetInstance()->LoadCharaAnimSprites(skin->DataName));
    m_sdCharaImage->SetActive(true);
    m_buySkinButton->SetInteractable(true);
    m_buySkinButton->SetOnClick({this, [this, offer, skin] { Run(BuySkinCor(offer, skin)); }});
}

Task ShopSceneScript::BuySkinCor(const ShopSkinRow* offer, const UnitSkinRow* skin) {
    Answer<bool> consent;
    SelectWindowScript::GetInstance()->ShowCheckBuy(
        fmt::format("{} を{}ダイヤで購入しますか?", skin->SkinViewName, offer->Price), consent);
    if (!co_await consent) co_return;

    const std::optional<std::string> refusal = ConnectionManager::GetInstance()->BuySkin(*offer);
    // Done after a refusal as well; each refilled card asks HasSkin again, which is how a bought
    // look gets its sold-out mark.
    m_skinScroll->UpdateItem();
    if (refusal) {
        NoticeWindowManager::GetInstance()->AddMessage(*refusal);
    } else {
        ItemValueViewerListScript::GetInstance()->UpdateValue();
        co_await SkinGetCor(offer->SkinId);
    }
}

}  // namespace hexfront
