/*
 * Shows the player's record and home character, and answers the screen's buttons. Awake fills
 * every text once from ConnectionManager and the local tables; after that only a change of name
 * rewrites one. Buttons arrive through OnCallEvent, which starts a coroutine for work that may
 * wait and loads the character editor's scene directly.
 */
#include "outgame/profile/SceneProfileScript.h"

#include "data/LocalDBAccesser.h"
#include "data/PlayerUtil.h"
#include "framework/frame/BackButtonScript.h"
#include "framework/frame/SceneTitleScript.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "outgame/profile/NameEntry.h"
#include "player/ConnectionManager.h"
#include "story/chara/CharaImageScript.h"
#include "story/home/HomeScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {

void SceneProfileScript::Describe(Fields<SceneProfileScript>& fields) {
    fields.Add("playerNameText", &SceneProfileScript::m_playerNameText)
        .Add("playerLevelText", &SceneProfileScript::m_playerLevelText)
        .Add("expText", &SceneProfileScript::m_expText)
        .Add("stageText", &SceneProfileScript::m_stageText)
        .Add("powerScoreText", &SceneProfileScript::m_powerScoreText)
        .Add("beginTimeText", &SceneProfileScript::m_beginTimeText)
        .Add("unitNameText", &SceneProfileScript::m_unitNameText)
        .Add("unitGetText", &SceneProfileScript::m_unitGetText)
        .Add("charaImage", &SceneProfileScript::m_charaImage)
        .Add("buttonsObj", &SceneProfileScript::m_buttonsObj);
}

// Returns true for the events it acts on and false for the rest, so the caller can tell which were
// taken.
bool SceneProfileScript::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    switch (type) {
        case ButtonEventType::ShareTwitter: Run(_ScreenShotCor()); return true;
        case ButtonEventType::ChangeName: Run(ChangeNameCor()); return true;
        case ButtonEventType::ChangeHomeChara:
            SeManager::GetInstance()->PlayDecide();
            SceneLoader::LoadScene(SceneLoader::Scene::EditHomeChara);
            return true;
        default: return false;
    }
}

void SceneProfileScript::Awake() {
    // The home banner and the item values are put away before the record is filled in.
    HomeScript::HideBanner();
    ItemValueViewerListScript::GetInstance()->Hide();
    ShowRecord();
    ShowChara();
}

void SceneProfileScript::ShowRecord() {
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    // Read once, so that the level, the points held and the points needed all come from the same
    // total.
    const int exp = service->GetPlayerExp();
    const DateTime begun = service->LoadBeginDate();

    m_playerNameText->SetText(service->GetPlayerName());
    m_playerLevelText->SetNumber(PlayerUtil::CalcLevel(exp));
    m_expText->SetText(fmt::format("{}/{}", PlayerUtil::CalcHasExp(exp), PlayerUtil::CalcNeedExp(exp)));
    // An id without a quest row leaves the stage text as it was.
    if (const QuestRow* stage = tables->GetQuestData(service->LoadNewStageId())) {
        m_stageText->SetText(stage->QusetSubName);
    }
    m_powerScoreText->SetNumber(service->LoadFirstPowerScore());
    // Month, day, hour and minute are padded to two digits, so a 7 is written as 07.
    m_beginTimeText->SetText(fmt::format("{:04}/{:02}/{:02}/ {:02}:{:02}", begun.Year(), begun.Month(),
                                         begun.Day(), begun.Hour(), begun.Minute()));
    // Units owned over units in the table: 12 out of 80 reads "12/80".
    m_unitGetText->SetText(fmt::format("{}/{}", service->LoadUnits().size(), tables->GetUnitListCount()));
}

void SceneProfileScript::ShowChara() {
    const HomeUnit home = ConnectionManager::GetInstance()->LoadHomeUnit();
    if (const UnitRow* unit = LocalDBAccesser::GetInstance()->GetUnitParam(home.unitId)) {
        m_unitNameText->SetText(unit->CharaName);
    }
    // Runs even when the unit has no table row; in that case only the name text stays unchanged.
    m_charaImage->SetData(home.unitId, home.skinIndex);
}

Task SceneProfileScript::ChangeNameCor() {
    // The label must wait for this: ChangePlayerName runs at the end of the awaited task, and
    // reading any sooner would give the old name.
    co_await EnterPlayerNameCor();
    // Read back from ConnectionManager, so the label shows the name as it is held there.
    m_playerNameText->SetText(ConnectionManager::GetInstance()->GetPlayerName());
}

// There is no sharing service to hand the cleared screen to, so everything comes straight back.
Task SceneProfileScript::_ScreenShotCor() {
    SetControlsVisible(false);
    SetControlsVisible(true);
    co_return;
}

void SceneProfileScript::CallbackTweetSuccsess() {
    Log::Info("ツイート成功！");
    SetControlsVisible(true);
}

void SceneProfileScript::CallbackTweetFailed(std::string_view errMsg) {
    Log::Info("ツイート失敗… :{}", errMsg);
    SetControlsVisible(true);
}

// The back button and the title are shared instances outside m_buttonsObj, so each is switched
// here as well. Going through this one method keeps the three in step.
void SceneProfileScript::SetControlsVisible(bool isVisible) {
    const Ref<SceneTitleScript> title = SceneTitleScript::GetInstance();
    m_buttonsObj->SetActive(isVisible);
    BackButtonScript::GetInstance()->SetVisible(isVisible);
    isVisible ? title->Show() : title->Hide();
}

}  // namespace hexfront
