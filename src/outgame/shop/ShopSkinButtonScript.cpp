/*
 * Fills a skin card and crops the look's stand picture to it. Texts, marks and the click handler
 * are renewed on each call, while the picture is requested just when the skin changes. m_skinId
 * remembers the skin last asked for and lets a late picture be recognised.
 */
#include "outgame/shop/ShopSkinButtonScript.h"

#include "assets/StreamingAssetManager.h"
#include "data/tables/Entity_ShopSkin.h"
#include "data/tables/Entity_UnitSkin.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void ShopSkinButtonScript::Describe(Fields<ShopSkinButtonScript>& fields) {
    fields.Add("image", &ShopSkinButtonScript::m_image)
        .Add("priceText", &ShopSkinButtonScript::m_priceText)
        .Add("skinNameText", &ShopSkinButtonScript::m_skinNameText)
        .Add("unitNameText", &ShopSkinButtonScript::m_unitNameText)
        .Add("soldOutObj", &ShopSkinButtonScript::m_soldOutObj)
        .Add("selectObj", &ShopSkinButtonScript::m_selectObj)
        .Checks(TakesOwn<Button>);
}

void ShopSkinButtonScript::SetData(const ShopSkinRow& offer, const UnitSkinRow& skin, bool isSelected,
                                   Action onClick) {
    m_priceText->SetNumber(offer.Price);
    m_skinNameText->SetText(skin.SkinViewName);
    m_unitNameText->SetText(skin.CharaName);
    m_soldOutObj->SetActive(ConnectionManager::GetInstance()->HasSkin(offer.SkinId));
    m_selectObj->SetActive(isSelected);
    GetObject().Get<Button>()->SetOnClick(std::move(onClick));

    // exchange stores the new id and returns the former one. On a card showing 7, another 7 stops
    // here and keeps the picture, while a 9 goes on to load.
    if (std::exchange(m_skinId, skin.id) == skin.id) return;
    m_image->SetSprite(nullptr);
    // The card may have been recycled for another look by the time the picture comes.
    const auto onArrival = [this, skin](const SpritePtr& picture) {
        // skin is the callback's own copy, since the row passed to SetData may be gone by now. A
        // failed load leaves the card without a picture.
        if (picture && skin.id == m_skinId) ShowPicture(skin, picture);
    };
    StreamingAssetManager::GetInstance()->LoadSpriteStand(skin, {this, onArrival});
}

void ShopSkinButtonScript::ShowPicture(const UnitSkinRow& skin, const SpritePtr& picture) {
    constexpr Vec2 kCornerFromPivot{-0.1F, -0.4F};
    constexpr float kCropScale = 140;

    // The strip to show, in fractions of the picture.
    const Vec2 card = GetObject().Size();
    const float aspect = picture->Size().x / picture->Size().y;
    const Vec2 corner = Vec2(skin.Stand_Pivot_X, skin.Stand_Pivot_Y) + kCornerFromPivot;
    // Dividing by these two lengths keeps the picture's proportions. A Stand_Scale of 2 halves the
    // strip and so doubles the picture.
    const Vec2 extent = kCropScale / Vec2(card.y * aspect, card.x) / skin.Stand_Scale;

    // With a corner x of 0.4 and an extent x of 0.5 the anchors run from -0.8 to 1.2: the picture
    // is twice the card's width, and its part from 0.4 to 0.9 fills the card.
    m_image->GetObject().SetAnchors({-corner / extent, (1.F - corner) / extent});
    m_image->SetSprite(picture);
}

}  // namespace hexfront
