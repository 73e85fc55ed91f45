/*
 * Measures a crowded battle, first with drawing and then without. BeginFight brings the game from
 * its first screen to a running automatic fight, and MeasureBattle then times two stretches of
 * that same fight. Filling the board and making the units invincible keeps the load from thinning
 * out while it is measured.
 */
#include <algorithm>

#include "app/Sortie.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "bench/Figures.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "framework/screens/SceneLoader.h"
#include "platform/storage/ScratchFolder.h"

namespace hexfront::bench {
namespace {

void FillSpawnCells() {
    // One of each kind of the last chapter, in turn.
    constexpr std::array kEnemies{503, 504, 505, 506, 507, 508, 509, 510, 511, 512};
    for (std::size_t i = 0;; ++i) {
        // Ends when no free cell is left. It relies on each added enemy taking its cell, or the
        // loop would not stop.
        const Vec2i cell = MapManager::GetInstance()->GetRandomEnemySpawnFreeNode(false);
        if (cell == MapManager::NoneVec) return;
        // Ten kinds in turn, so the eleventh enemy (i = 10) is 503 again.
        BoardUnitManager::GetInstance()->AddEnemy(cell, kEnemies[i % kEnemies.size()], -1);
    }
}

void BeginFight(drive::Driver& driver) {
    constexpr int kEndless = 0;
    driver.AcceptDownload();
    ArrangeSortie(kEndless, PlatoonData::Of({9, 20, 16, 24, 27, 29}));
    SceneLoader::LoadScene(SceneLoader::Scene::Battle);
    // The board has to exist before enemies can be placed on it.
    driver.RunUntil([] { return static_cast<bool>(Object::Find("PlacementHint")); });

    FillSpawnCells();
    BoardGameManager::GetInstance()->ChangeInvincibleMode();
    driver.Tap([] { return drive::PointOfObject("AutoButton"); });
    driver.RunUntil([] { return BoardGameManager::GetInstance()->IsGameMode(); });
}

}  // namespace

Figures MeasureBattle() {
    constexpr int kFrames = 1800;
    // Declared before the game, so the folder outlives it.
    const platform::ScratchFolder data;
    Game::Setup setup{.clock = drive::Driver::DefaultClock()};
    setup.options.dataFolder = data.Path();
    // Any screen will do that comes after the save has been loaded.
    setup.options.scene = "ItemList";
    Game game(setup);
    drive::Driver driver(game, setup.seed);
    BeginFight(driver);

    std::size_t drawCalls = 0;
    const FrameCosts drawn = FrameCosts::Measure(kFrames, [&] {
        driver.RunFrames();
        drawCalls = std::max(drawCalls, game.Draw().Batches().size());
    });
    const FrameCosts headless = FrameCosts::Measure(kFrames, [&driver] { driver.RunFrames(); });
    // Speedup is the length of a step over its mean cost: a 20 ms step that takes 0.5 ms would
    // give 40.
    return {{"battle_frame_p99_ms", drawn.PercentileMs(99)},
            {"battle_draw_calls", static_cast<double>(drawCalls)},
            {"battle_headless_speedup", drive::Driver::kFrameSeconds * 1000 / headless.MeanMs()}};
}

}  // namespace hexfront::bench
