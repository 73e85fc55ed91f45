#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"
#include "framework/screens/SceneLoader.h"
#include "platform/storage/ScratchFolder.h"

namespace hexfront::bench {

/// A fresh installation whose player has skipped the tutorial and stands on the home screen.
class Playthrough {
public:
    Playthrough();

    /// Every screen that can simply be opened: all but the title and the battle.
    static std::vector<SceneLoader::Scene> Screens();

    /// Runs a driver script. Throws a `drive::Failure`.
    void Play(const std::string& script);
    void Open(SceneLoader::Scene screen);

    /// Gives her every unit and all supplies, and marks every talk as seen.
    void Enrich();
    /// Runs until a strong platoon's battle has begun.
    void BeginBattle(int questId);
    /// Lets it run to its result, and leaves that.
    void FinishBattle();

    Game& GetGame() { return m_game; }

private:
    platform::ScratchFolder m_data;
    Game m_game;
    drive::Driver m_driver;
};

}  // namespace hexfront::bench
