#pragma once

#include "app/Sortie.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "data/UnitName.h"
#include "framework/screens/SceneLoader.h"
#include "support/GameTest.h"

namespace hexfront {

/// A battle on the endless mode's open board, in its placement, with whatever units a test puts there.
class ArenaTest : public GameTest {
protected:
    using Unit = Ref<BoardGameUnitScript>;

    /// Rows of the enemy table.
    static constexpr int kMedium = 105;
    static constexpr int kBoss = 151;
    static constexpr int kRival = 261;

    static BoardGameManager& Battle() { return *BoardGameManager::GetInstance(); }
    static BoardUnitManager& Roster() { return *BoardUnitManager::GetInstance(); }
    static MapManager& Map() { return *MapManager::GetInstance(); }

    void SetUp() override {
        constexpr int kEndless = 0;
        Boot("ItemList");
        ArrangeSortie(kEndless, PlatoonData::Of({}));
        SceneLoader::LoadScene(SceneLoader::Scene::Battle);
        Drive("until object PlacementHint\nwait 1");
        ClearBoard();
    }

    static void ClearBoard() {
        Roster().Clear();
        Map().Reset();
    }

    /// Starts the fight, and leaves the board empty for the test to fill before the next frame. Those units
    /// move only when it tells them to.
    void OpenFire() {
        Ally(UnitName::pzivh, {0, 0});
        Enemy(kMedium, {9, 7});
        Battle().GameBegin();
        Drive("wait 2");
        ASSERT_TRUE(Battle().IsGameMode());
        ClearBoard();
    }

    /// Both have an attack of 1000, hold their fire, never evade and do not die.
    Unit Ally(UnitName name, Vec2i cell) {
        return Tame(Roster().Add(cell, UnitData{.unit_id = ToUnitId(name)}.CalcStatus(), ++m_lastId));
    }
    static Unit Enemy(int row, Vec2i cell) { return Tame(Roster().AddEnemy(cell, row, -1)); }

    /// The sum of the fire rates that have hit it, which the wear of its armour tells exactly.
    static int FireTaken(Unit unit) { return unit->GetStatus().m_downDef; }

private:
    static Unit Tame(Unit unit) {
        UnitStatus& status = unit->GetStatus();
        status.Atk = 1000;
        status.Agi = -1000;
        status.Vital = status.MaxVital = 1'000'000;
        status.ReloadTime = 1000;
        std::ranges::fill(status.CoolTimes, 1000);
        return unit;
    }

    int m_lastId = 0;
};

}  // namespace hexfront
