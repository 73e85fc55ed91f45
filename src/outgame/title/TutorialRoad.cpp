/*
 * Moves a player along the tutorial by changing the save through `ConnectionManager` and then
 * opening a battle or a scene. `Begin` and `Skip` add supplies, while `Resume` grants only
 * starters that are missing and picks the next step from the quest flags, the draw count and the
 * units held. No position on the road is kept here; it is worked out from the save.
 */
#include "outgame/title/TutorialRoad.h"

#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront::tutorial_road {
namespace {

using Scene = SceneLoader::Scene;

constexpr int kHeroine = 1;
constexpr int kSenior = 14;
/// The first draw of every save is one of her parts.
constexpr int kFirstBuilt = 3;
constexpr int kFirstQuest = 1;
constexpr int kSecondQuest = 2;
constexpr int kPlatoon = 1;
constexpr int kSupplies = 1000;

// Looks a unit up before adding it, so a second call on a save that has both changes nothing.
void GrantMissingStarters(ConnectionManager& service) {
    for (const int unitId : {kHeroine, kSenior}) {
        if (service.LoadUnit(unitId) == nullptr) service.AddUnit(unitId);
    }
}

void AddSupplies(ConnectionManager& service) {
    service.AddItemCheckSafe(item::kFuel, kSupplies);
    service.AddItemCheckSafe(item::kAmmo, kSupplies);
}

void GoFirstBattle() {
    CSVTalkScript::GoBattle(kFirstQuest, ScenarioFlag::Tutorial_1, ScenarioFlag::Tutorial_2);
}

}  // namespace

void Begin() {
    ConnectionManager& service = *ConnectionManager::GetInstance();
    GrantMissingStarters(service);
    AddSupplies(service);
    GoFirstBattle();
}

void Skip() {
    ConnectionManager& service = *ConnectionManager::GetInstance();
    GrantMissingStarters(service);
    service.PlatoonSet({kPlatoon, PlatoonData::Of({kHeroine, kSenior})});
    QuestDataReceiver::PlatoonUnitDatum = {service.LoadUnit(kHeroine), service.LoadUnit(kSenior)};
    AddSupplies(service);
    for (const int questId : {kFirstQuest, kSecondQuest}) {
        service.BeginQuest(questId, kPlatoon);
        service.QuestClear(1);
    }
    service.OneGacha(false);
    service.ReleaseUnitParts(kFirstBuilt, 1);
    service.AddUnit(kFirstBuilt);
    // Covers the flags numbered from 0 up to, but not including, `Count`.
    for (int flag = 0; flag < static_cast<int>(ScenarioFlag::Count); ++flag)
        service.SetCheckScenarioFlag(flag);
    SceneLoader::LoadScene(Scene::Home);
}

void Resume() {
    ConnectionManager& service = *ConnectionManager::GetInstance();
    GrantMissingStarters(service);
    // The first unmet condition wins, so the tests stand in the order of the road: with the flag
    // of quest 1 set and that of quest 2 not, the second battle opens whatever the draw count is.
    if (!service.GetQuestFlag(kFirstQuest)) {
        GoFirstBattle();
    } else if (!service.GetQuestFlag(kSecondQuest)) {
        CSVTalkScript::GoBattle(kSecondQuest, ScenarioFlag::Tutorial_3_0, ScenarioFlag::Tutorial_3);
    } else if (service.GetGachaCount() == 0) {
        SceneLoader::LoadScene(Scene::Gacha);
    } else if (service.LoadUnit(kFirstBuilt) == nullptr) {
        SceneLoader::LoadScene(Scene::UnitCreate);
    } else {
        SceneLoader::LoadScene(Scene::Home);
    }
}

}  // namespace hexfront::tutorial_road
