/*
 * Offers draws of one and of ten, asks before spending, and hands a paid draw to the crane.
 * _UpdateView settles which currency each button spends; the click handlers word their question by
 * it, and Draw checks the price again before it calls the service. The result then waits in the
 * static GachaResultData, and m_nextIndex tells the crane's loop to fetch it. Two locks hold back
 * input: m_isBeginLock until the opening talk is over, and m_isLock from a paid draw until its
 * result opens.
 */
#include "outgame/salvage/GachaSceneScript.h"

#include "data/LocalDBAccesser.h"
#include "data/SalvageRules.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "outgame/salvage/GachaButtonScript.h"
#include "outgame/salvage/GachaEffectScript.h"
#include "outgame/salvage/GachaResultViewScript.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

bool CanPay(const ItemData& cost) {
    return ConnectionManager::GetInstance()->CheckHasItems({cost});
}

/// Shows the cost of `count` draws, and answers whether it is a ticket, which is always spent first.
bool Offer(GachaButtonScript& button, int count) {
    const bool isTicket = CanPay(SalvageCost(count, true));
    // With enough tickets this is the ticket price again. Without them it is the price in the
    // other currency, which may be out of reach too, and then the button cannot be pressed.
    const ItemData cost = SalvageCost(count, isTicket);
    // If the item is unknown the button keeps what it showed before, yet the answer about the
    // ticket still counts.
    if (const ItemRow* row = LocalDBAccesser::GetInstance()->GetItemParam(cost.item_id))
        button.SetData(*row, cost.value, CanPay(cost));
    return isTicket;
}

void ReportQuestion() {
    CSVTalkScript::GetInstance()->CallTrigger("GachaCheck");
}

}  // namespace

void GachaSceneScript::Describe(Fields<GachaSceneScript>& fields) {
    fields.Add("animImage", &GachaSceneScript::m_animImage)
        .Add("reslutWindow", &GachaSceneScript::m_reslutWindow)
        .Add("canCreateUnitObj", &GachaSceneScript::m_canCreateUnitObj)
        .Add("buttonsObj", &GachaSceneScript::m_buttonsObj)
        .Add("finds", &GachaSceneScript::m_finds)
        .Add("oneGachaButton", &GachaSceneScript::m_oneGachaButton)
        .Add("tenthGachaButton", &GachaSceneScript::m_tenthGachaButton)
        .Add("firstRareWindowObj", &GachaSceneScript::m_firstRareWindowObj)
        .Method("OnClickOneMoreGacha", &GachaSceneScript::OnClickOneMoreGacha)
        .Method("OnClickBack", &GachaSceneScript::OnClickBack);
}

void GachaSceneScript::Awake() {
    m_reslutWindow->Hide();
    Run(BeginCor());
}

Task GachaSceneScript::BeginCor() {
    BgmManager::GetInstance()->PlayBgm("hearthtune");
    // The buttons get their prices before the first wait, so they are filled in while the talk
    // still holds the lock.
    _UpdateView();
    LoadCraneFrames();
    // The crane's loop never ends, so it runs beside this coroutine; awaiting it would keep the
    // lock on for good.
    Run(AnimCor());

    constexpr ScenarioFlag kLesson = ScenarioFlag::Tutorial_First_Gacha2;
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    // The lesson is passed over if it was seen before or if the player has drawn at all. Both
    // branches must release the opening lock, or the screen would go on swallowing its events.
    if (CSVTalkScript::IsChecked(kLesson) || ConnectionManager::GetInstance()->GetGachaCount() > 0) {
        co_await talk->TransitionCor();
        m_isBeginLock = false;
    } else {
        co_await talk->CheckCor(kLesson, {this, [this] { m_isBeginLock = false; }});
    }
}

// Has to run again whenever the stock may have changed: the two ticket flags set here pick the
// question's wording and the currency that Draw spends.
void GachaSceneScript::_UpdateView() {
    const Ref<ConnectionManager> player = ConnectionManager::GetInstance();
    m_firstRareWindowObj->SetActive(player->IsFirstRare());
    ItemValueViewerListScript::GetInstance()->SetData(
        {item::kDiamond, item::kSingleTicket, item::kTenTicket});
    m_isTicket = Offer(*m_oneGachaButton, 1);
    m_is10thTicket = Offer(*m_tenthGachaButton, salvage::kTenDraws);
    m_canCreateUnitObj->SetActive(!player->LoadHasCreateUnitItems().empty());
}

bool GachaSceneScript::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    // Answers true, as for an event that was dealt with, so a press during a lock is swallowed and
    // not reported as unknown.
    if (m_isLock || m_isBeginLock) return true;
    switch (type) {
        case ButtonEventType::BackScene: OnClickBack(); break;
        case ButtonEventType::GachaOnce: OnClickGacha(); break;
        case ButtonEventType::GachaTenth: OnClickTenthGacha(); break;
        case ButtonEventType::Type_1: _OnClickShowTable(); break;
        case ButtonEventType::Type_2:
            SeManager::GetInstance()->PlaySelect();
            SceneLoader::LoadScene(SceneLoader::Scene::UnitCreate);
            break;
        default: return false;
    }
    return true;
}

void GachaSceneScript::OnClickBack() {
    SeManager::GetInstance()->PlayCancel();
    SceneLoader::LoadScene(SceneLoader::Scene::Home);
}

void GachaSceneScript::_OnClickShowTable() {
    // Each prize gets a line of its own: run together, their names would break anywhere.
    std::string table = ReplaceAll(LocalDBAccesser::GetInstance()->GetGachaTableText(), "\t", "\n");
    // Drops the line breaks at the start. If the text holds nothing else, the search finds no
    // position and the whole text is erased.
    table.erase(0, table.find_first_not_of('\n'));
    WindowManager::GetInstance()->AddNoticeTextWindow(table);
}

void GachaSceneScript::OnClickGacha() {
    // OnClickOneMoreGacha calls this without passing through OnCallEvent, so the lock is tested
    // here as well.
    if (m_isLock) return;
    const char* question = m_isTicket ? "サルベージチケットを消費してサルベージを1回行いますか？"
                                      : "300石を消費してサルベージを1回行いますか？";
    // The flag is read when the player agrees, not when the question is put.
    const auto draw = [this] { Draw(1, m_isTicket); };
    WindowManager::GetInstance()->AddYesNoWindow(question, {this, draw}, nullptr, &ReportQuestion);
}

void GachaSceneScript::OnClickTenthGacha() {
    if (m_isLock) return;
    ReportQuestion();
    std::string question = m_is10thTicket ? "10連サルベージチケットを消費してサルベージを10回を行いますか？"
                                          : "3000ダイヤを消費してサルベージを10回行いますか？";
    if (ConnectionManager::GetInstance()->IsFirstRare())
        question += "\n※初回10連は10個めが確定で★3になります。";
    const auto draw = [this] { Draw(salvage::kTenDraws, m_is10thTicket); };
    WindowManager::GetInstance()->AddYesNoWindow(question, {this, draw});
}

void GachaSceneScript::OnClickOneMoreGacha() {
    // The count is 0 until a draw has been paid for, and then neither question opens. A refused
    // draw leaves the earlier count in place.
    if (m_oldGachaType == salvage::kTenDraws) OnClickTenthGacha();
    if (m_oldGachaType == 1) OnClickGacha();
}

void GachaSceneScript::Draw(int count, bool isTicket) {
    // Agreeing to a question after another draw has begun ends here, before anything is spent.
    if (m_isLock) return;
    // The service draws whether or not it is paid, and the buttons may be older than the stock.
    if (!CanPay(SalvageCost(count, isTicket))) {
        SeManager::GetInstance()->PlayCancel();
        NoticeWindowManager::GetInstance()->AddMessage(isTicket ? "チケットが足りません"
                                                                : "ダイヤが足りません");
        // Refreshing the view brings the prices and ticket flags back in line with the stock, so
        // the next question names a currency the player has, if there is one.
        return _UpdateView();
    }

    // From here on the screen is locked, and OpenResult is what unlocks it. A path that left the
    // presentation before that point would leave the player without buttons.
    SetLock(true);
    CSVTalkScript::GetInstance()->CallTrigger("GachaBegin");
    m_oldGachaType = count;
    SeManager::GetInstance()->PlayDecide();
    // The service has settled the draw by the time this returns; the crane merely shows it.
    GachaResultData = ConnectionManager::GetInstance()->Gacha(count, isTicket);
    // This is a request, not a start: the crane finishes its present round, then hauls and raises
    // for a round each before the result is read.
    m_nextIndex = true;
}

// Hides the draw buttons and the back button along with setting the flag, so what is on screen
// agrees with what OnCallEvent will accept.
void GachaSceneScript::SetLock(bool isLock) {
    m_isLock = isLock;
    m_buttonsObj->SetActive(!isLock);
    BackButtonScript::GetInstance()->SetVisible(!isLock);
}

}  // namespace hexfront
