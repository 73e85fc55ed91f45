/*
 * Gives battle tests a running game to act on. A sortie logs in if no game runs yet, arranges the
 * quest and the platoon, loads the battle scene and returns once its screen stands. The await
 * helpers then step on through the placement and into the fight. From there a test drags units
 * from cell to cell and reads the roster through the singletons, which must exist by then, as the
 * accessors dereference them.
 */
#pragma once

#include <algorithm>

#include "app/Sortie.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "framework/screens/SceneLoader.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"

namespace hexfront {

/// Real quests, fought by a player who has seen every talk and lacks no supplies.
class BattleTest : public GameTest {
protected:
    using Unit = Ref<BoardGameUnitScript>;

    // These are quest ids for Sortie(), not counts of waves: kTwoWaves is quest 4.
    static constexpr int kEndless = 0;
    static constexpr int kOneWave = 1;
    static constexpr int kTwoWaves = 4;
    static constexpr int kBossAfterAWave = 5;
    static constexpr int kLastQuest = 25;
    static constexpr auto kStarters = PlatoonData::Of({1, 14});
    /// One of each class.
    static constexpr auto kFullPlatoon = PlatoonData::Of({1, 14, 20, 16, 24, 3, 27, 29});

    static BoardGameManager& Battle() { return *BoardGameManager::GetInstance(); }
    static BoardUnitManager& Roster() { return *BoardUnitManager::GetInstance(); }
    static MapManager& Map() { return *MapManager::GetInstance(); }
    static ConnectionManager& Service() { return *ConnectionManager::GetInstance(); }

    static bool IsShown(std::string_view name) { return static_cast<bool>(Object::Find(name)); }
    static Vec2i Bench(int slot) { return {slot, MapManager::BENCH_Y}; }

    void LogIn() {
        Boot("ItemList");
        Service().DebugEventFlagOn();
        Service().AddItemDebugMax();
    }

    /// Runs until the battle's screen stands.
    void Sortie(int questId, const PlatoonData::Members& members, int level = 1) {
        // Skipped while a game runs, so a test that wants other boot options has to call LogIn()
        // itself first.
        if (!m_game) LogIn();
        ArrangeSortie(questId, members);
        Service().SetDebugLevel(level);
        SceneLoader::LoadScene(SceneLoader::Scene::Battle);
        Drive("until screen Battle\nwait 0.1");
    }

    void AwaitPlacement() { Drive("until object PlacementHint\nwait 0.6"); }
    void AwaitFight() {
        m_driver->RunUntil([] { return Battle().IsGameMode(); });
    }

    static Vec2 PointOf(Vec2i pos) {
        // A negative row means the bench, where only x counts, as the slot.
        const Ref<MapNode> node = pos.y < 0 ? Map().GetBenchNode(pos.x) : Map().GetMapNode(pos);
        return Camera::Main()->WorldToScreen(node->GetObject().WorldPosition());
    }
    void DragUnit(Vec2i from, Vec2i to) { m_driver->Drag(PointOf(from), PointOf(to)); }

    static std::vector<Unit> Enemies() {
        // A copy, so that the erasing below leaves the roster whole.
        std::vector<Unit> enemies = Roster().m_list;
        std::erase_if(enemies, [](const Unit& unit) { return unit->isAlly() || unit->isObject(); });
        return enemies;
    }
    static void Defeat(const std::vector<Unit>& units) {
        for (const Unit& unit : units) unit->Destroy();
    }

    /// How often the result has been filled.
    long Results() const {
        // Counted from the log, so it covers whatever m_log holds at the time.
        return std::ranges::count_if(m_log,
                                     [](const std::string& line) { return line.starts_with("Quest Id"); });
    }
};

}  // namespace hexfront
