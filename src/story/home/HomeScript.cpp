/*
 * Runs the home screen, from the load of the player's data to menu presses and the character's
 * talk. BeginCor sets the order: it waits for the user data, fills the screen, starts the clock
 * and the gift check as tasks of their own, then waits for the tutorial. Only at the end of that
 * does CheckTutorialCor clear m_isLock, which makes OnCallEvent ignore presses. Menu presses are
 * looked up in kMenu and carried out by Open. A talk line needs m_charaTalks, which ShowChara
 * loads in the background.
 */
#include "story/home/HomeScript.h"

#include <algorithm>

#include "assets/GameConstance.h"
#include "data/LocalDBAccesser.h"
#include "data/PlayerUtil.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "outgame/adverts/AdmobBanner.h"
#include "outgame/event/EventButtonScript.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaImageScript.h"
#include "story/chara/CharaMessageWindow.h"
#include "story/talk/CSVTalkScript.h"
#include "story/talk/MaskImageScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

using Scene = SceneLoader::Scene;

/// The second quest opens the rest of the base.
constexpr int kOpeningQuest = 2;

struct MenuEntry {
    ButtonEventType type;
    Scene scene;
    /// The quest that must have been cleared, or 0.
    int gate = 0;
    // Copied to HomeScript::EVENT_ID before the scene loads. Entries without one leave the last
    // value in place.
    std::optional<int> eventId;
};

constexpr MenuEntry kMenu[]{
    {ButtonEventType::ProfileScene, Scene::Profile},
    {ButtonEventType::GiftBoxScene, Scene::GiftBox},
    {ButtonEventType::MissionListScene, Scene::MissionList, kOpeningQuest},
    {ButtonEventType::GachaScene, Scene::Gacha, kOpeningQuest},
    {ButtonEventType::ShopScene, Scene::Shop, kOpeningQuest},
    {ButtonEventType::ItemListScene, Scene::ItemList, kOpeningQuest},
    {ButtonEventType::LibraryScene, Scene::UnitLibrary},
    {ButtonEventType::QuestScene, Scene::SelectQuestType},
    {ButtonEventType::UnitListScene, Scene::UnitList},
    {ButtonEventType::EditPlatoonScene, Scene::EditPlatoon},
    {ButtonEventType::UnitCreate, Scene::UnitCreate},
    {.type = ButtonEventType::Type_6, .scene = Scene::EventQuest, .eventId = 0},
    {.type = ButtonEventType::Type_7, .scene = Scene::EventQuest, .eventId = 1},
};

void Open(const MenuEntry& entry) {
    SeManager::GetInstance()->PlayDecide();
    // Entries without a gate ask for quest 0, so GetQuestFlag has to answer true for 0.
    if (!ConnectionManager::GetInstance()->GetQuestFlag(entry.gate)) {
        return NoticeWindowManager::GetInstance()->AddMessage("クエスト1-2クリアで解放されます");
    }
    if (entry.eventId) HomeScript::EVENT_ID = *entry.eventId;
    SceneLoader::LoadScene(entry.scene);
}

// The row holds its lowest digit first: 7 in a row of two shows 7, then 0. Digits beyond the row's
// length are dropped.
void ShowWithLeadingZeros(const DigitRow& row, int value) {
    for (const Ref<Image>& digit : row) {
        ShowDigits({&digit, 1}, value % 10);
        value /= 10;
    }
}

}  // namespace

void HomeScript::Describe(Fields<HomeScript>& fields) {
    fields.Add("playerNameText", &HomeScript::m_playerNameText)
        .Add("playerExpRateImage", &HomeScript::m_playerExpRateImage)
        .Add("levelImages", &HomeScript::m_levelImages)
        .Add("monthImages", &HomeScript::m_monthImages)
        .Add("dayImages", &HomeScript::m_dayImages)
        .Add("hourImages", &HomeScript::m_hourImages)
        .Add("minuteImages", &HomeScript::m_minuteImages)
        .Add("hasAnyCompleteMissionImage", &HomeScript::m_hasAnyCompleteMissionImage)
        .Add("giftNoticeImage", &HomeScript::m_giftNoticeImage)
        .Add("eventButtons", &HomeScript::m_eventButtons)
        .Add("charaImage", &HomeScript::m_charaImage)
        .Add("charaMessageWindow", &HomeScript::m_charaMessageWindow);
}

void HomeScript::ShowBanner() {
    AdmobBanner::GetInstance()->ShowBanner();
}

void HomeScript::HideBanner() {
    AdmobBanner::GetInstance()->HideBanner();
}

bool HomeScript::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    // A press during the lock is reported as handled although nothing happens. False is kept for
    // types that this screen does not know.
    if (m_isLock) return true;
    if (type == ButtonEventType::Option) {
        WindowManager::GetInstance()->AddHomeOptionWindow();
    } else if (type == ButtonEventType::News) {
        WindowManager::GetInstance()->AddNoticeTextWindowWithURL(GameConstance::NEWS_URL());
    } else if (const auto* entry = std::ranges::find(kMenu, type, &MenuEntry::type);
               entry != std::end(kMenu)) {
        Open(*entry);
    } else {
        return false;
    }
    return true;
}

void HomeScript::Awake() {
    // Stays off until CheckGiftsCor has found a gift that is still to be collected.
    m_giftNoticeImage->SetActive(false);
    Run(BeginCor());
}

Task HomeScript::BeginCor() {
    CSVTalkScript::GetInstance()->CallTrigger("SceneHome");
    if (IsCheckTutorialFlag) co_await CSVTalkScript::GetInstance()->TransitionCor();
    Input::SetMultiTouch(false);
    AdmobBanner::GetInstance()->Init();
    ShowBanner();

    // There is no answer once the day has turned: the game is about to restart.
    const bool isFirst = HomeCount == 0;
    const std::optional<HomeSceneReceiveData> data =
        co_await ConnectionManager::GetInstance()->LoadUserAsync(isFirst);
    // Leaving here skips CheckTutorialCor as well, so nothing unlocks the menu.
    if (!data) co_return;

    // Not awaited, so that a slow answer about gifts does not hold up the rest of the screen.
    Run(CheckGiftsCor());
    ShowPlayer(*data);
    ShowChara(*data);
    BgmManager::GetInstance()->PlayBgm("hearthtune");
    Run(UpdateCor(data->connectTime));
    if (isFirst) HomeTalk();
    if (data->IsLoginBonus) SceneLoader::LoadSceneAddtive(Scene::LoginBonus);
    // The count goes up only after a successful load, so a visit without data does not use up the
    // first greeting. isFirst was read earlier and is not affected.
    ++HomeCount;

    co_await CheckTutorialCor();
    // A button's place in the list is its event id: the first asks for 0, the second for 1. They
    // are filled only once the tutorial check is over.
    for (int id = 0; const Ref<EventButtonScript>& button : m_eventButtons) {
        button->SetData(LocalDBAccesser::GetInstance()->GetEventQuest(id++), data->connectTime);
    }
}

void HomeScript::ShowPlayer(const HomeSceneReceiveData& data) {
    m_playerNameText->SetText(data.PlayerName);
    m_hasAnyCompleteMissionImage->SetEnabled(data.hasAnyCompleteMission);
    ItemValueViewerListScript::GetInstance()->SetData(
        {item::kFuel, item::kAmmo, item::kMoney, item::kDiamond});
    ShowDigits(m_levelImages, PlayerUtil::CalcLevel(data.PlayerExp));
    // Dividing as floats keeps the fraction: 30 of 120 fills a quarter of the bar.
    m_playerExpRateImage->SetFillAmount(static_cast<float>(PlayerUtil::CalcHasExp(data.PlayerExp)) /
                                        static_cast<float>(PlayerUtil::CalcNeedExp(data.PlayerExp)));
}

void HomeScript::ShowChara(const HomeSceneReceiveData& data) {
    const UnitSkinRow* skin =
        LocalDBAccesser::GetInstance()->GetUnitSkin(data.HomeUnitId, data.HomeUnitSkinIndex);
    // Without a look there is no picture, no click handler and no talk text, and m_charaTalks gets
    // no value here.
    if (skin == nullptr) return Log::Error("unit {} has no look {}", data.HomeUnitId, data.HomeUnitSkinIndex);
    m_charaImage->SetData(*skin);
    m_charaImage->SetOnClickFunc({this, &HomeScript::OnClickChara});
    StreamingAssetManager::GetInstance()->LoadTalkText(
        skin->DataName, {this, [this](TalkLines lines) { m_charaTalks = std::move(lines); }});
}

Task HomeScript::CheckGiftsCor() {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    const GiftItemDatum gifts = co_await service->GetGiftItemsAsync();
    // One uncollected gift is enough to show the notice; an empty list hides it.
    m_giftNoticeImage->SetActive(std::ranges::any_of(
        gifts.Hashes, [service](const std::string& hash) { return !service->IsAlreadyGetGift(hash); }));
}

Task HomeScript::CheckTutorialCor() {
    // Applies only between two tutorial steps, with the second gacha flag set and the third not
    // yet.
    if (CSVTalkScript::IsChecked(ScenarioFlag::Tutorial_First_Gacha2) &&
        !CSVTalkScript::IsChecked(ScenarioFlag::Tutorial_First_Gacha3)) {
        MaskImageScript::GetInstance()->ShowBlockImage("UnitCreateButton");
    }
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    if (CSVTalkScript::IsChecked(ScenarioFlag::Tutorial_4)) {
        co_await talk->TransitionCor();
    } else {
        co_await talk->CheckCor(ScenarioFlag::Tutorial_4, [] { Log::Info("UnLock"); });
    }
    // Both branches above are awaited, so the menu opens only after the talk or transition has
    // ended.
    m_isLock = false;
    IsCheckTutorialFlag = true;
}

Task HomeScript::UpdateCor(DateTime connectTime) {
    // The device's clock only measures the time passed since this task began. If connectTime is
    // 12:00 and the device says 9:30, the screen shows 12:05 when the device reaches 9:35.
    const DateTime baseTime = Host::Get().Now();
    while (true) {
        const DateTime now = connectTime + (Host::Get().Now() - baseTime);
        ShowWithLeadingZeros(m_monthImages, now.Month());
        ShowWithLeadingZeros(m_dayImages, now.Day());
        ShowWithLeadingZeros(m_hourImages, now.Hour());
        ShowWithLeadingZeros(m_minuteImages, now.Minute());
        co_await NextFrame();
    }
}

void HomeScript::OnClickChara() {
    if (m_charaMessageWindow->isHide()) Run(CharaMessageCor("touch"));
}

// The key is taken by value because the task still needs it after waiting, when a caller's
// temporary string would be gone.
Task HomeScript::CharaMessageCor(std::string key) {
    constexpr float kSeconds = 4;
    // The bubble stays hidden while the talk text loads, so isHide alone would let several clicks
    // through. The exchange lets the first call pass and ends later ones until the lock is
    // released.
    if (std::exchange(m_isTalkLock, true)) co_return;
    co_await Until([this] { return m_charaTalks.has_value(); });

    if (const auto found = m_charaTalks->find(key); found != m_charaTalks->end()) {
        const std::vector<std::string>& lines = found->second;
        m_charaMessageWindow->ShowMessage(lines.at(Random::Range(0, static_cast<int>(lines.size()))));
    }
    // A key without lines also waits out the four seconds, and holds the lock for that time.
    co_await Seconds(kSeconds);
    m_charaMessageWindow->Hide();
    m_isTalkLock = false;
}

}  // namespace hexfront
