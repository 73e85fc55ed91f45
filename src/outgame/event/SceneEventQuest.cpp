/*
 * Runs an event's screen, from its prologue talk to its shop. Awake copies the event's row, and
 * BeginCor then plays the talk, fills the screen and the shop list, and finally fades out the
 * blocking image. Shop data enters through _Update, both on opening and after a purchase, and the
 * scroll list reads it back row by row through _OnUpdateItem.
 */
#include "outgame/event/SceneEventQuest.h"

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/ui/Button.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "framework/ui/InfiniteScroll.h"
#include "outgame/quest/QuestListScript.h"
#include "outgame/shop/Offers.h"
#include "outgame/shop/ShopItemButtonScript.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaMessageWindow.h"
#include "story/home/HomeScript.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void SceneEventQuest::Describe(Fields<SceneEventQuest>& fields) {
    fields.Add("dateTimeLimitText", &SceneEventQuest::m_dateTimeLimitText)
        .Add("charaImage", &SceneEventQuest::m_charaImage)
        .Add("scroll", &SceneEventQuest::m_scroll)
        .Add("messageWindow", &SceneEventQuest::m_messageWindow)
        .Add("questButton", &SceneEventQuest::m_questButton)
        .Add("blockImageObj", &SceneEventQuest::m_blockImageObj)
        .Checks(Takes<ShopItemButtonScript>(RowOf(&SceneEventQuest::m_scroll)));
}

void SceneEventQuest::Awake() {
    const EventQuestRow* event = LocalDBAccesser::GetInstance()->GetEventQuest(HomeScript::EVENT_ID);
    // Without its event the opening sequence never starts, so the blocking image is not faded out.
    if (event == nullptr) return Log::Error("there is no event {}", HomeScript::EVENT_ID);
    m_eventParam = *event;
    Run(BeginCor());
}

bool SceneEventQuest::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    switch (type) {
        case ButtonEventType::Enter:
            Log::Info("{}", m_eventParam.QuestGroupID);
            // The quests are handed over before the scene change is requested, so that they are in
            // place for the list scene.
            QuestListScript::SetQuests(QuestType::Event, {m_eventParam.QuestGroupID}, m_eventParam);
            SceneLoader::LoadScene(SceneLoader::Scene::EventQuestList);
            return true;
        case ButtonEventType::BackScene: SceneLoader::LoadScene(SceneLoader::Scene::Home); return true;
        default: return false;
    }
}

Task SceneEventQuest::BeginCor() {
    co_await PrologueCor();
    ShowEvent();
    ShowLimit();

    // Init must come first, as _Update sizes the content from the measured row. The callback must
    // be set before _Update too, since that refills the rows at once.
    m_scroll->Init();
    m_scroll->SetOnUpdateItemFunc({this, &SceneEventQuest::_OnUpdateItem});
    Log::Info("{}", m_eventParam.EventShopId);
    _Update(ConnectionManager::GetInstance()->LoadShopData(m_eventParam.EventShopId));
    co_await HideBlockCor();
}

Task SceneEventQuest::PrologueCor() {
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    if (CSVTalkScript::IsChecked(m_eventParam.PlolougeEventID)) {
        co_await talk->TransitionCor();
    } else {
        co_await talk->CheckCor(m_eventParam.PlolougeEventID, [] { Log::Info("UnLock"); });
    }
    // Both branches wait here, so the event's title, music and shop come only after the talk has
    // ended.
    co_await Until([talk] { return talk->IsEnd(); });
}

void SceneEventQuest::ShowEvent() {
    SceneTitleScript::GetInstance()->SetText(m_eventParam.EventName);
    // When the skin is not found, the portrait keeps the look it already has.
    if (const UnitSkinRow* look = LocalDBAccesser::GetInstance()->GetUnitSkin(m_eventParam.SkinId))
        m_charaImage->SetData(*look);
    m_charaImage->SetOnClickFunc({this, [this] { Talk(m_eventParam.TouchTalks); }});
    ItemValueViewerListScript::GetInstance()->SetData(m_eventParam.ExchangeItems);
    BackGroundImageScript::GetInstance()->SetSpriteAsync(m_eventParam.BackGroundImageName);
    BgmManager::GetInstance()->PlayBgm(m_eventParam.BGMName);
}

void SceneEventQuest::ShowLimit() {
    constexpr int kPermanentYear = 3000;
    const DateTime limit = DateTime::Parse(m_eventParam.LimitDay).value_or(DateTime());
    // This only switches the button on. Once the limit is reached, the button is left in the state
    // it had.
    if (ConnectionManager::LastGetTime < limit) m_questButton->SetActive(true);
    // A limit in the year 3000 or later counts as permanent and shows no date; one in 2999 is
    // still written out.
    m_dateTimeLimitText->SetText(limit.Year() < kPermanentYear
                                     ? fmt::format("{:04}/{:02}/{:02} {:02}:{:02}まで", limit.Year(),
                                                   limit.Month(), limit.Day(), limit.Hour(), limit.Minute())
                                     : "");
}

Task SceneEventQuest::HideBlockCor() {
    constexpr float kSeconds = 0.2F;
    co_await Tween(kSeconds, [this](float t) { m_blockImageObj->SetAlpha(1 - t); });
    m_blockImageObj->SetActive(false);
}

void SceneEventQuest::_Update(ShopRecieveData data) {
    // The data is stored before the refill, because UpdateItem calls back into _OnUpdateItem,
    // which reads it. The list is not reset, so a purchase leaves the player's scroll position
    // alone unless the new length affects it.
    m_shopRecieveData = std::move(data);
    m_scroll->FixContentWidth(static_cast<int>(m_shopRecieveData.ShopItemDatum.size()));
    m_scroll->UpdateItem();
}

// The index can lie outside the offers: 9 rows over 4 offers ask for 0 to 8. FillRow receives the
// index unchecked and has to deal with the surplus rows.
void SceneEventQuest::_OnUpdateItem(int index, Ref<Object> row) {
    ShopItemButtonScript::FillRow(*row, m_shopRecieveData.ShopItemDatum, index,
                                  {this, &SceneEventQuest::OnClickShopItemButton});
}

Task SceneEventQuest::CheckBuy(ShopItemData shopItemData) {
    _Update(BuyOffer(shopItemData));
    // Read from the stored data, as _Update has just replaced it with the answer to this purchase.
    const bool isBought = m_shopRecieveData.SuccessBuy;
    Talk(isBought ? m_eventParam.SuccseeBuyTalk : m_eventParam.FailedBuyTalk);
    if (isBought && shopItemData.ItemType == offer_type::kSkin) co_await SkinGetCor(shopItemData.ItemId);
}

void SceneEventQuest::Talk(const std::vector<std::string>& array) {
    constexpr float kSeconds = 4;
    // Entries of "none" are padding and must follow the real lines, because only their number is
    // subtracted. With two lines and one "none", 3 - 1 = 2 bounds the draw to the front of the
    // array. If nothing but padding is left, no message is shown.
    const int lines = static_cast<int>(std::ssize(array) - std::ranges::count(array, "none"));
    if (lines > 0) m_messageWindow->ShowMessage(ValueAt(array, Random::Range(0, lines)), kSeconds);
}

}  // namespace hexfront
