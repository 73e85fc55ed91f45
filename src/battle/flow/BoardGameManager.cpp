/*
 * Sets the battle up and serves its buttons. Start looks up the quest, builds the board, wires the
 * HUD and hands over to the first phase, the enemies' entrance; from there Enter swaps one running
 * phase for the next. Two things can stop the units' time: the lock, which TimeScale answers with
 * 0, and a pause, which sets s_timeScale itself to 0. The buttons change m_isAuto and m_speed, and
 * their captions are redrawn from those.
 */
#include "battle/flow/BoardGameManager.h"

#include <algorithm>

#include "battle/board/Battlefield.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/data/Json.h"
#include "framework/dialogs/NoticeWindowManager.h"
#include "framework/dialogs/WindowManager.h"
#include "framework/frame/BackGroundImageScript.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/SeManager.h"
#include "outgame/quest/QuestListScript.h"
#include "player/QuestDataReceiver.h"
#include "story/home/HomeScript.h"
#include "story/talk/CSVTalkScript.h"
#include "units/items/ItemValueViewerListScript.h"

namespace hexfront {
namespace {

/// The endless mode's row is not a quest that can be looked up.
const QuestRow* ComingQuest() {
    const Ref<LocalDBAccesser> tables = LocalDBAccesser::GetInstance();
    // The endless mode borrows the first row of the quest list.
    return QuestDataReceiver::IsRougeLike ? ElementAt(tables->GetQuestList(), 0)
                                          : tables->GetQuestData(QuestDataReceiver::QuestId);
}

void SetCaption(const Button& button, std::string_view caption) {
    button.GetObject().GetInChildren<Text>()->SetText(caption);
}

}  // namespace

void BoardGameManager::Describe(Fields<BoardGameManager>& fields) {
    fields.Add("mapPrefabs", &BoardGameManager::m_mapPrefabs)
        .Add("nodeMat", &BoardGameManager::m_nodeMat)
        .Add("camera", &BoardGameManager::m_camera)
        .Add("battlefield", &BoardGameManager::m_battlefield)
        .Add("hud", &BoardGameManager::m_hud)
        .Add("targetCursors", &BoardGameManager::m_targetCursors);
}

void BoardGameManager::Awake() {
    s_instance = this;
    UnitStatus::s_battle = {this, GetLifetime()};
    // The scale is static and outlives a battle, so one that was left while paused would otherwise
    // pass its 0 on to the next.
    s_timeScale = 1;
}

void BoardGameManager::Start() {
    ItemValueViewerListScript::GetInstance()->Hide();
    HomeScript::HideBanner();
    BackGroundImageScript::GetInstance()->Hide();
    QuestListScript::QuestId = QuestDataReceiver::QuestId;

    m_quest = ComingQuest();
    const std::optional<MapData> board =
        m_quest != nullptr ? FromJson<MapData>(m_quest->MapData) : std::nullopt;
    // A missing quest and a board that does not parse both end here. The return matters:
    // everything below reads m_quest.
    if (!board) {
        Log::Error("quest {} has no board", QuestDataReceiver::QuestId);
        SceneLoader::LoadScene(SceneLoader::Scene::Home);
        return;
    }
    m_map.Init(*board, &GetObject(), m_mapPrefabs, m_nodeMat);
    m_battlefield->Dress(m_quest->id, m_map);
    WireButtons();
    // The talk must take its lock before the first phase is entered. That phase then waits at its
    // first trigger until the talk lets go.
    BeginOpeningTalk();
    Enter(_EnemyBeginCor());
}

void BoardGameManager::OnDestroy() {
    SceneBaseScript::OnDestroy();
    QuestDataReceiver::IsRougeLike = false;
    // This is the whole game's scale, which the slow motion after a win lowers, and not the units'
    // own.
    Time::SetScale(1);
}

// The script lifts the curtain and the lock when it is ready for the battle.
void BoardGameManager::BeginOpeningTalk() {
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    if (talk->IsChecked(m_quest->beginTalkId)) return;
    talk->BlackOut();
    Lock();
    // With no talk started, no script would release the lock, and the first phase would wait for
    // good.
    if (!talk->Check(m_quest->beginTalkId)) UnLock();
}

// Keeps a single phase alive: a reset during the fight, for example, also ends the fight's wait
// for a winner. A phase may hand over from inside itself, as WaveWonCor does in its last line.
void BoardGameManager::Enter(Task phase) {
    m_phase.Stop();
    m_phase = Run(std::move(phase));
}

// The trigger goes out before the wait, so that a script which locks in answer to it holds the
// calling phase.
Task BoardGameManager::TriggerCor(std::string name) {
    CSVTalkScript::GetInstance()->CallTrigger(name);
    co_await _WaitUnLock();
}

// The frame's wait lets a script that a trigger has released take the lock.
Task BoardGameManager::_WaitUnLock() {
    co_await NextFrame();
    co_await Until([this] { return !m_isLock; });
}

bool BoardGameManager::OnCallEvent(ButtonEventType type, int /*v1*/, int /*v2*/) {
    return type == ButtonEventType::Option || type == ButtonEventType::Auto ||
           type == ButtonEventType::TimeScale;
}

void BoardGameManager::WireButtons() {
    m_hud->enterButton->SetOnClick({this, &BoardGameManager::GameBegin});
    m_hud->resetButton->SetOnClick({this, &BoardGameManager::ResetCheck});
    m_hud->autoButton->SetOnClick({this, &BoardGameManager::ToggleAuto});
    m_hud->timeScaleButton->SetOnClick({this, &BoardGameManager::ToggleSpeed});
    m_hud->optionButton->SetOnClick({this, &BoardGameManager::OpenOptions});
    BoardUnitManager::GetInstance()->m_onChangeFunc = {this, &BoardGameManager::UpdateEnterButton};

    // A reset goes back to a placement, so its button stays hidden until OpenPlacement shows it.
    m_hud->resetButton->SetActive(false);
    UpdateEnterButton();
    _UpdateAutoButton();
    _UpdateSpeedChangeButton();
}

// One ally off the bench is enough. With three allies benched and one on the board the button
// works; with all four benched it doesn't, however many enemies stand there.
void BoardGameManager::UpdateEnterButton() {
    const auto isDeployed = [](const Unit& unit) { return unit->GetStatus().IsAlly && !unit->IsBench(); };
    m_hud->enterButton->SetInteractable(
        std::ranges::any_of(BoardUnitManager::GetInstance()->m_list, isDeployed));
}

// Once this is set, ToggleAuto turns the player's clicks away, so auto stays on until AutoOff is
// called.
void BoardGameManager::SetTutorialMode() {
    m_isAuto = m_isTutorialMode = true;
    _UpdateAutoButton();
}

// This also breaks off the countdown after a lost wave: WaveLostCor watches m_isAuto, and shows
// the defeat hint in place of a replay.
void BoardGameManager::AutoOff() {
    m_isAuto = false;
    m_hud->HideAutoRestart();
    _UpdateAutoButton();
}

void BoardGameManager::ToggleAuto() {
    if (m_isTutorialMode) return NoticeWindowManager::GetInstance()->AddTutorialMessage();
    SeManager::GetInstance()->PlaySelect();
    if (m_isAuto) return AutoOff();
    m_isAuto = true;
    _UpdateAutoButton();
}

void BoardGameManager::_UpdateAutoButton() {
    SetCaption(*m_hud->autoButton, m_isAuto ? "AUTO\nON" : "AUTO\nOFF");
    m_hud->autoLamp->SetActive(m_isAuto);
    // Switched on during the placement, auto acts at once. Switched on during a fight, it waits
    // for the lost wave's countdown or the next OpenPlacement. Between phases m_isUILock turns the
    // call away.
    if (m_isAuto && !m_isGameMode && !m_isLock) _SimulateAuto();
}

void BoardGameManager::ToggleSpeed() {
    SeManager::GetInstance()->PlaySelect();
    m_speed = m_speed == 1 ? 2 : 1;
    // During a pause the scale is 0 and must stay so, or the units would move behind the open
    // dialog. The new speed then comes in with ResumeTimeScale.
    if (s_timeScale > 0) s_timeScale = m_speed;
    _UpdateSpeedChangeButton();
}

void BoardGameManager::_UpdateSpeedChangeButton() {
    SetCaption(*m_hud->timeScaleButton, m_speed == 1 ? "x1" : "x2");
}

// The flag is kept beside the zero scale so that ReplayCor can tell an open dialog's pause from
// the stillness that a confirmed reset leaves behind.
void BoardGameManager::Pause() {
    m_isPaused = true;
    s_timeScale = 0;
}

void BoardGameManager::ResumeTimeScale() {
    m_isPaused = false;
    s_timeScale = m_speed;
}

void BoardGameManager::OpenOptions() {
    Pause();
    WindowManager::GetInstance()->AddBattleOptionWindow();
    SeManager::GetInstance()->PlaySelect();
}

void BoardGameManager::ResetCheck() {
    Pause();
    const auto reset = [this] {
        // The wave may have been won in the very frame that asked.
        if (!m_hud->resetButton->GetObject().IsShown()) return ResumeTimeScale();
        // Clears the flag but not the zero scale: the units' time stands still until ReplayCor has
        // put the board back.
        m_isPaused = false;
        Enter(ReplayCor());
    };
    WindowManager::GetInstance()->AddYesNoWindow("盤面をリセットしますか？", {this, reset},
                                                 {this, &BoardGameManager::ResumeTimeScale});
}

}  // namespace hexfront
