#pragma once

#include <array>
#include <vector>

#include "engine/ui/Widgets.h"
#include "framework/screens/SceneBaseScript.h"
#include "player/Replies.h"

namespace hexfront {

class CharaImageScript;
class CharaMessageWindow;
class InfiniteScroll;
class RewardedAd;
class ShopTypeButton;
struct ShopSkinRow;
struct UnitSkinRow;

/// The shop: the shopkeeper's menu, the item shop with its tabs, and the skin shop.
class ShopSceneScript : public SceneBaseScript {
public:
    static void Describe(Fields<ShopSceneScript>& fields);
    static Ref<ShopSceneScript> GetInstance() { return s_instance; }

    bool OnCallEvent(ButtonEventType type, int v1, int v2) override;

    void GoMenuScene();
    void GoMaterialShopScene() { ShowPage(kItemPage); }
    void GoSkinShopScene();

    void ChangeShopType(Ref<ShopTypeButton> button);
    void OnClickShopTypeButton(Ref<ShopTypeButton> button);
    void OnClickShopItemButton(ShopItemData data);
    void OnClickChara();

private:
    enum Page { kMenuPage, kItemPage, kSkinPage, kPageCount };

    void Awake() override;
    void ShowPage(Page page);
    void Say(std::string_view line);
    void _Update(ShopRecieveData data);

    void OnUpdateItem(int index, Ref<Object> row);
    Task CheckBuy(ShopItemData data);
    /// Whether the player agreed to an advert and watched it to its end.
    TaskOf<bool> WatchAdvertCor();
    Ref<RewardedAd> CreateAndLoadRewardedAd();

    // ---- The skin shop (ShopSceneScriptSkins.cpp)

    void OnUpdateItemSkin(int index, Ref<Object> row);
    void LookAt(const ShopSkinRow* offer, const UnitSkinRow* skin);
    /// She gives her place to the look that is tried on.
    void DismissShopkeeper();
    Task BuySkinCor(const ShopSkinRow* offer, const UnitSkinRow* skin);

    static inline Ref<ShopSceneScript> s_instance;

    Ref<CharaMessageWindow> m_messageWindow;
    /// A tab's place here is its shop's index.
    std::vector<Ref<ShopTypeButton>> m_shopTypeButtons;
    Ref<InfiniteScroll> m_scroll;
    Ref<InfiniteScroll> m_skinScroll;
    Ref<Image> m_sdCharaImage;
    /// The shopkeeper.
    Ref<CharaImageScript> m_charaImage;
    std::vector<ShopItemData> m_shopItemDatum;
    int m_shopIndex = 0;
    std::array<Ref<Object>, kPageCount> m_scenes;
    Ref<CharaImageScript> m_skinCharaImage;
    Ref<Button> m_buySkinButton;
    /// The skin shop's offer that is being looked at, if any.
    const ShopSkinRow* m_skinOffer = nullptr;
    /// Set throughout a purchase of the item shop, advert and all.
    bool m_isLock = false;
    bool m_isReward = false;
    /// The advert is over, in whatever way.
    bool m_isClose = false;
};

}  // namespace hexfront
