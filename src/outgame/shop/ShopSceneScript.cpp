/*
 * Runs the shop screen, where one page at a time is shown and two recycling lists ask for their
 * rows through callbacks. A press on an offer starts CheckBuy, which may first run an advert, then
 * buys and passes the reply to _Update, as a change of tab does with its loaded data. m_isLock
 * spans that task and holds off screen events and further purchases. The advert's handlers report
 * to the waiting task through m_isReward and m_isClose.
 */
#include "outgame/shop/ShopSceneScript.h"

#include "data/LocalDBAccesser.h"
#include "engine/host/Host.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "framework/ui/FieldChecks.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/adverts/RewardedAd.h"
#include "outgame/shop/Offers.h"
#include "outgame/shop/ShopItemButtonScript.h"
#include "outgame/shop/ShopSkinButtonScript.h"
#include "outgame/shop/ShopTypeButton.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaMessageWindow.h"
#include "story/home/HomeScript.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void ShopSceneScript::Describe(Fields<ShopSceneScript>& fields) {
    fields.Add("messageWindow", &ShopSceneScript::m_messageWindow)
        .Add("shopTypeButtons", &ShopSceneScript::m_shopTypeButtons)
        .Checks(HasAny("shopTypeButtons", &ShopSceneScript::m_shopTypeButtons))
        .Add("scroll", &ShopSceneScript::m_scroll)
        .Add("skinScroll", &ShopSceneScript::m_skinScroll)
        .Add("sdCharaImage", &ShopSceneScript::m_sdCharaImage)
        .Add("charaImage", &ShopSceneScript::m_charaImage)
        .Add("scenes", &ShopSceneScript::m_scenes)
        .Add("skinCharaImage", &ShopSceneScript::m_skinCharaImage)
        .Add("buySkinButton", &ShopSceneScript::m_buySkinButton)
        .Method("OnClickChara", &ShopSceneScript::OnClickChara)
        .Checks(Takes<ShopItemButtonScript>(RowOf(&ShopSceneScript::m_scroll)))
        .Checks(Takes<ShopSkinButtonScript>(RowOf(&ShopSceneScript::m_skinScroll)));
}

void ShopSceneScript::Awake() {
    s_instance = this;
    HomeScript::HideBanner();
    m_sdCharaImage->SetActive(false);
    GoMenuScene();

    // Both lists get their row callback before ChangeShopType below, which ends by refreshing the
    // two of them.
    m_skinScroll->Init();
    m_skinScroll->onUpdateItem = {this, &ShopSceneScript::OnUpdateItemSkin};
    m_scroll->Init();
    m_scroll->onUpdateItem = {this, &ShopSceneScript::OnUpdateItem};
    for (const Ref<ShopTypeButton>& tab : m_shopTypeButtons)
        tab->OnClickFunc = {this, &ShopSceneScript::OnClickShopTypeButton};
    // Needs at least one tab, which the HasAny check in Describe covers.
    ChangeShopType(m_shopTypeButtons.at(0));

    Say("んー？<br>なんか要るのさ？");
    CSVTalkScript::GetInstance()->Check(ScenarioFlag::Shop_First);
}

bool ShopSceneScript::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    // While a purchase runs, an event counts as handled but does nothing, so the back button can't
    // leave the scene under the waiting task.
    if (m_isLock) return true;
    switch (type) {
        case ButtonEventType::BackScene:
            // Back leads from either shop to the menu, and from the menu to Home.
            if (m_scenes[kMenuPage]->IsActive()) {
                SceneLoader::LoadScene(SceneLoader::Scene::Home);
            } else {
                GoMenuScene();
            }
            SeManager::GetInstance()->PlayCancel();
            return true;
        case ButtonEventType::Type_1: GoMaterialShopScene(); return true;
        case ButtonEventType::Type_2: GoSkinShopScene(); return true;
        default: return false;
    }
}

void ShopSceneScript::ShowPage(Page page) {
    // The place in m_scenes is compared with the enum value, so the two orders must match. For
    // kItemPage, which is 1, the object at 1 is shown and those at 0 and 2 are hidden.
    for (int i = 0; const Ref<Object>& each : m_scenes) each->SetActive(i++ == page);
}

void ShopSceneScript::GoMenuScene() {
    constexpr int kShopkeeperSkin = 48;
    // Trying on a look hides the shopkeeper, so the way back to the menu has to show her again.
    m_charaImage->SetActive(true);
    ShowPage(kMenuPage);
    if (const UnitSkinRow* skin = LocalDBAccesser::GetInstance()->GetUnitSkin(kShopkeeperSkin))
        m_charaImage->SetData(*skin);
}

void ShopSceneScript::Say(std::string_view line) {
    constexpr float kSeconds = 4;
    m_messageWindow->ShowMessage(line, kSeconds);
}

void ShopSceneScript::OnClickChara() {
    if (m_messageWindow->isHide()) Say("messageTest");
}

void ShopSceneScript::OnClickShopTypeButton(Ref<ShopTypeButton> button) {
    // The chosen tab is not interactable, so pressing it again neither plays the sound nor loads
    // the shop a second time.
    if (!button->GetButton().IsInteractable()) return;
    SeManager::GetInstance()->PlayDecide();
    ChangeShopType(button);
}

void ShopSceneScript::ChangeShopType(Ref<ShopTypeButton> button) {
    for (int i = 0; const Ref<ShopTypeButton>& tab : m_shopTypeButtons) {
        // Exactly the chosen tab is made unpressable. If it is the second in the list, m_shopIndex
        // becomes 1, and that is the shop loaded below.
        tab->GetButton().SetInteractable(tab != button);
        if (tab == button) m_shopIndex = i;
        ++i;
    }
    _Update(ConnectionManager::GetInstance()->LoadShopData(m_shopIndex));
}

void ShopSceneScript::_Update(ShopRecieveData data) {
    ItemValueViewerListScript::GetInstance()->SetData(
        {item::kMoney, item::kFuel, item::kAmmo, item::kDiamond});
    // The list is replaced before the scroll is resized and refreshed, because OnUpdateItem reads
    // m_shopItemDatum by index.
    m_shopItemDatum = std::move(data.ShopItemDatum);
    m_scroll->FixContentWidth(static_cast<int>(m_shopItemDatum.size()));
    m_scroll->UpdateItem();
    m_skinScroll->FixContentWidth(LocalDBAccesser::GetInstance()->GetShopSkinCount());
    m_skinScroll->UpdateItem();
}

void ShopSceneScript::OnUpdateItem(int index, Ref<Object> row) {
    ShopItemButtonScript::FillRow(*row, m_shopItemDatum, index,
                                  {this, &ShopSceneScript::OnClickShopItemButton});
}

void ShopSceneScript::OnClickShopItemButton(ShopItemData data) {
    // The lock is tested here but set inside CheckBuy, so a press during a running purchase is
    // dropped and not queued.
    if (!m_isLock) Run(CheckBuy(data));
}

Task ShopSceneScript::CheckBuy(ShopItemData data) {
    m_isLock = true;
    // A cost id of 0 or more goes straight to the purchase; a negative one needs a true from
    // WatchAdvertCor first. On false nothing is bought, but the lock is still released below.
    if (data.CostItemId >= 0 || co_await WatchAdvertCor()) {
        const ShopRecieveData reply = BuyOffer(data);
        _Update(reply);
        Say(reply.SuccessBuy ? "まいどー。" : "足りてないんだけど―？");
    }
    m_isLock = false;
}

TaskOf<bool> ShopSceneScript::WatchAdvertCor() {
    const Ref<NoticeWindowManager> toasts = NoticeWindowManager::GetInstance();
    if (ConnectionManager::GetInstance()->IsBeta()) {
        toasts->AddMessage("ベータ版では広告視聴によるアイテムは入手出来ません。");
        co_return false;
    }

    Answer<bool> consent;
    WindowManager::GetInstance()->AddYesNoWindow("広告を視聴しますか？", consent.With(true),
                                                 consent.With(false));
    if (!co_await consent) co_return false;

    // Cleared before the advert is created, since an m_isClose left over from the previous advert
    // would end both waits at once.
    m_isReward = m_isClose = false;
    const Ref<RewardedAd> advert = CreateAndLoadRewardedAd();
    // A failed load sets m_isClose too, so this wait ends either way, and Show is skipped when
    // there is nothing to show.
    co_await Until([this, advert] { return m_isClose || advert->IsLoaded(); });
    if (!m_isClose) advert->Show();
    co_await Until([this] { return m_isClose; });

    toasts->AddMessage(m_isReward ? "広告が最後まで視聴されました。"
                                  : "広告が最後まで視聴されませんでした。");
    // The reward handler alone sets this, so an advert that fails or is closed without a reward
    // gives false.
    co_return m_isReward;
}

Ref<RewardedAd> ShopSceneScript::CreateAndLoadRewardedAd() {
    // Makes the handler for both failure events, which differ just in the name they log. Setting
    // m_isClose is what lets WatchAdvertCor go on after a failure. The event name is kept as a
    // view, so callers must pass text that outlives the advert, as the literals below do.
    const auto failure = [this](std::string_view event) {
        return Callback<std::string>(this, [this, event](const std::string& message) {
            Log::Info("{} event received with message: {}", event, message);
            m_isClose = true;
        });
    };
    const auto earn = [this](int amount, const std::string& type) {
        Log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
        // Earning the reward also ends the wait, without the closed event having to arrive.
        m_isReward = m_isClose = true;
    };
    const auto close = [this] {
        Log::Info("HandleRewardedAdClosed event received");
        m_isClose = true;
    };

    const Ref<RewardedAd> advert =
        RewardedAd::Create(Host::Get().GetSettings().rewardedAdUnitId, GetObject());
    advert->onLoaded.Add([] { Log::Info("HandleRewardedAdLoaded event received"); });
    advert->onFailedToLoad.Add(failure("HandleRewardedAdFailedToLoad"));
    advert->onOpening.Add([] { Log::Info("HandleRewardedAdOpening event received"); });
    advert->onFailedToShow.Add(failure("HandleRewardedAdFailedToShow"));
    advert->onRewardEarned.Add({this, earn});
    advert->onClosed.Add({this, close});
    // Comes after the handlers are attached, so that an early result of the load still finds them.
    advert->Load();
    return advert;
}

}  // namespace hexfront
