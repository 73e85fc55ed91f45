/*
 * Leads the battle to its result and out of its scene. A victory follows the last won wave, and a
 * defeat follows Conceed, since a lost wave can still be replayed. Both meet in ShowResult, whose
 * click clears the board and enters the way out: by the closing talk after a victory, directly
 * after a defeat.
 */
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/result/ResultViewScript.h"
#include "data/tables/Entity_QuestData.h"
#include "framework/screens/SceneLoader.h"
#include "framework/sound/BgmManager.h"
#include "framework/sound/SeManager.h"
#include "outgame/quest/QuestListScript.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront {
namespace {

SceneLoader::Scene ListScreen() {
    if (QuestListScript::IsEvent()) return SceneLoader::Scene::EventQuestList;
    return QuestListScript::IsResource() ? SceneLoader::Scene::ResourceQuest : SceneLoader::Scene::QuestList;
}

}  // namespace

Task BoardGameManager::VictoryCor() {
    constexpr float kFanfareRate = 1.5F;
    // A skill in progress may hold the lock, and TriggerCor below would wait for it.
    CancelSkill();
    m_hud->MainUI->SetActive(false);
    co_await TriggerCor("Victory");
    CSVTalkScript::GetInstance()->End();

    // From here on Conceed does nothing, so a won quest can't turn into a defeat.
    m_isSettled = true;
    const Ref<ConnectionManager> service = ConnectionManager::GetInstance();
    // Has to be read before QuestClear reports the win, after which the flag no longer tells a
    // first clear.
    QuestListScript::IsFirstClear = !service->GetQuestFlag(QuestDataReceiver::QuestId);
    ShowResult(service->QuestClear(1), true);
    BgmManager::GetInstance()->PlayBgm("victory", kFanfareRate, false);
}

void BoardGameManager::Conceed() {
    // The exchange hands back the old value: the first call finds false and enters the defeat, and
    // a repeated one finds true and does nothing.
    if (!std::exchange(m_isSettled, true)) Enter(_DefeatCor());
}

// A retreat can cut into a phase halfway, so this first clears up what the phase may have left:
// moving units, a skill with its lock, the card table, paused music.
Task BoardGameManager::_DefeatCor() {
    EndFight();
    StopUnits();
    CancelSkill();
    m_hud->MainUI->SetActive(false);
    m_hud->cardTable->SetActive(false);
    // A reset may have paused the music, and a script may be waiting for a phase that will not come.
    BgmManager::GetInstance()->Resume();
    if (CSVTalkScript::GetInstance()->IsBusy()) CSVTalkScript::GetInstance()->End();
    co_await NextFrame();
    ShowResult(ConnectionManager::GetInstance()->QuestFail(), false);
}

void BoardGameManager::ShowResult(const QuestResultData& result, bool isVictory) {
    m_hud->resultView->SetActive(true);
    m_hud->resultView->SetData(result, isVictory);
    const auto leave = [this, isVictory] {
        // A second click must not restart the way out while its talk or its time check is running.
        if (std::exchange(m_isBackLock, true)) return;
        BoardUnitManager::GetInstance()->Clear();
        if (!isVictory) SeManager::GetInstance()->PlayDecide();
        Enter(isVictory ? _EndCor(m_quest->endTalkId) : BackQuestListScene());
    };
    m_hud->resultView->SetOnClickBackFunc({this, leave});
}

Task BoardGameManager::_EndCor(int index) {
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    if (talk->Check(index)) {
        co_await Until([talk] { return !talk->IsBusy(); });
        // A talk that changes the scene itself has settled where to go, and loading the list as
        // well would compete with it.
        if (talk->IsSceneChange()) co_return;
    }
    co_await BackQuestListScene();
}

Task BoardGameManager::_EndCor(ScenarioFlag flag) {
    const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
    if (talk->Check(flag)) co_await Until([talk] { return !talk->IsBusy(); });
}

Task BoardGameManager::BackQuestListScene() {
    const TimeUpdate time = co_await ConnectionManager::GetInstance()->UpdateTimeCor();
    // When the day has changed, the reboot takes the place of the return to the list.
    if (time.isNewDay) co_return co_await ConnectionManager::DayResetReboot();
    SceneLoader::LoadScene(ListScreen());
}

}  // namespace hexfront
