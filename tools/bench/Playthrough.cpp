/*
 * Brings a game in a scratch folder to a known state: the constructor plays the first start as far
 * as Home, and the other methods go on from there by script or by loading a scene directly. They
 * share one game and one driver, so a call starts from whatever screen the one before it left.
 * FinishBattle needs a battle that BeginBattle has started.
 */
#include "bench/Playthrough.h"

#include <sstream>

#include "app/Sortie.h"
#include "drive/Script.h"
#include "player/ConnectionManager.h"

namespace hexfront::bench {

using Scene = SceneLoader::Scene;

Playthrough::Playthrough()
    : m_game({.options = {.dataFolder = m_data.Path()}, .clock = drive::Driver::DefaultClock()}),
      m_driver(m_game, 0) {
    // It waits out the greeting.
    Play("accept\ntap StartButton\ntap AgreeButton\ntap EnterButton\ntap r\nuntil screen Home\nwait 6");
}

std::vector<Scene> Playthrough::Screens() {
    std::vector<Scene> screens;
    // Relies on scenes numbered from zero without gaps, as the first value without a name ends the
    // list.
    for (int index = 0; !EnumName(Scene{index}).empty(); ++index) {
        if (Scene{index} != Scene::Title && Scene{index} != Scene::Battle) screens.push_back(Scene{index});
    }
    return screens;
}

void Playthrough::Play(const std::string& script) {
    drive::RunScriptText(m_driver, script);
}

void Playthrough::Open(Scene screen) {
    SceneLoader::LoadScene(screen);
    m_driver.RunFrames();
    m_driver.RunUntil([] { return SceneLoader::ShownScene() != Scene::None; });
}

void Playthrough::Enrich() {
    constexpr int kLastOwnableUnit = 42;
    constexpr int kLevel = 60;
    ConnectionManager& service = *ConnectionManager::GetInstance();
    for (int id = 1; id <= kLastOwnableUnit; ++id) {
        if (service.LoadUnit(id) == nullptr) service.AddUnit(id);
    }
    service.SetDebugLevel(kLevel);
    service.AddItemDebugMax();
    service.DebugEventFlagOn();
}

void Playthrough::BeginBattle(int questId) {
    ArrangeSortie(questId, PlatoonData::Of({9, 20, 16, 24, 27, 29}));
    Open(Scene::Battle);
    Play("until object PlacementHint\ntap AutoButton");
}

void Playthrough::FinishBattle() {
    Play("tap ResultBackButton");
    m_driver.RunUntil([] {
        // None counts as still leaving, so the gap between two scenes does not end the wait.
        return SceneLoader::ShownScene() != Scene::Battle && SceneLoader::ShownScene() != Scene::None;
    });
}

}  // namespace hexfront::bench
