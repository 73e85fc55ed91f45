/*
 * Brings a wave in, opens its placement and leads from there to the fight. _EnemyBeginCor spaces
 * out the banner, the entrance and the talk triggers, then calls OpenPlacement, where a replay
 * joins in as well. The enter button and auto placement both go through GameBegin, whose lock lets
 * one request per placement pass. _FirstCor then turns the game mode on and runs the fight within
 * the same phase.
 */
#include <algorithm>

#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/hud/MainSkillButton.h"
#include "battle/hud/WaveEffectScript.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Strings.h"
#include "framework/sound/BgmManager.h"
#include "player/QuestDataReceiver.h"

namespace hexfront {

// The endless mode repeats its last wave.
std::string BoardGameManager::WaveEntry() const {
    // With 3 waves and a count of 5, the endless mode takes min(5, 2) = 2, the last one. Elsewhere
    // a count of 3 finds no entry, which WaveWonCor reads as the end of the quest.
    const int last = static_cast<int>(m_quest->Waves.size()) - 1;
    return ValueAt(m_quest->Waves,
                   QuestDataReceiver::IsRougeLike ? std::min(m_waveCount, last) : m_waveCount);
}

Task BoardGameManager::_EnemyBeginCor() {
    constexpr float kBreathSeconds = 0.2F;
    constexpr float kBannerSeconds = 0.8F;
    // Longer than the slowest enemy's entrance.
    constexpr float kEntranceSeconds = 3;

    co_await TriggerCor("EnemyAppear_Before");
    co_await Seconds(kBreathSeconds);
    const auto* music = ElementAt(kBattleMusic, m_quest->bgm);
    // Started with the first wave only, so the track runs on through the later ones.
    if (m_waveCount == 0 && music != nullptr && !QuestDataReceiver::IsRougeLike) {
        BgmManager::GetInstance()->PlayBgm(*music);
    }
    m_hud->waveEffect->Begin(m_waveCount);
    co_await Seconds(kBannerSeconds);
    BringEnemies();
    co_await Seconds(kEntranceSeconds);
    co_await TriggerCor("EnemyAppear");

    // Later waves carry on with the allies who are already in the battle.
    if (m_waveCount == 0) FillBench();
    OpenPlacement();
    m_snapshot = BoardUnitManager::GetInstance()->Export();
}

void BoardGameManager::BringEnemies() {
    constexpr int kNoAllysId = -1;
    for (const std::string& piece : Split(WaveEntry(), ',')) {
        // Text that is not a number is looked up as -1. An entry without a row is logged and
        // skipped, and the rest of the wave still comes.
        const EnemyRow* row = LocalDBAccesser::GetInstance()->GetEnemyParam(ParseInt(piece).value_or(-1));
        if (row == nullptr) {
            Log::Error("quest {} names the unknown enemy \"{}\"", m_quest->id, piece);
            continue;
        }
        const Vec2i cell = m_map.GetRandomEnemySpawnFreeNode(row->isBoss);
        // Once no cell is found, the remaining entries are left out too.
        if (cell == MapManager::NoneVec) return;
        // The entrances are not awaited, so the enemies roll in together. The slowest takes 2.3 +
        // 0.3 = 2.6 seconds, within the 3 that the caller waits.
        Run(_EnemyAppearCor(BoardUnitManager::GetInstance()->AddEnemy(cell, row->id, kNoAllysId)));
    }
}

// It rolls in from beyond the far corner, a little too far, and backs up. A boss's limbs keep their places.
Task BoardGameManager::_EnemyAppearCor(Unit unitData) {
    constexpr Vec2 kFarAway{7, 10};
    constexpr Vec2 kOvershoot{-0.07F, -0.1F};
    std::vector<Unit> bodies = unitData->GetChilds();
    bodies.push_back(unitData);
    const auto shift = [&bodies](Vec2 offset) {
        for (const Unit& body : bodies) {
            // Moves the look and not the unit, which holds its cell from the start. A body may be
            // gone before its entrance ends, hence the test.
            if (body) body->GetLook().SetLocalPosition(offset);
        }
    };
    co_await Tween(Random::Range(1.5F, 2.3F), [&](float t) { shift(Lerp(kFarAway, kOvershoot, t)); });
    // Ends exactly on the cell: the offset's x goes from -0.07 through -0.035 at t = 0.5 to 0.
    co_await Tween(Random::Range(0.1F, 0.3F), [&](float t) { shift(kOvershoot * (1 - t)); });
}

void BoardGameManager::FillBench() {
    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    for (int slot = 0; slot < std::ssize(roster->m_unitButtons); ++slot) {
        const std::optional<UnitStatus>& status = roster->m_unitButtons[slot].GetStatus();
        if (!status) continue;
        const Unit unit = roster->AddBench(slot, *status, UnitButtonScript::GetId());
        unit->FallChara();
        // Button and unit share the slot's number, and an empty slot shifts nobody: with slots 0
        // and 2 filled, buttons 0 and 2 are bound.
        m_hud->m_skillButtons[static_cast<std::size_t>(slot)]->Bind(unit);
    }
}

void BoardGameManager::OpenPlacement() {
    // The locks must open before the auto placement at the end, which would otherwise return at
    // its first line.
    m_isGameBeginLock = m_isUILock = m_isGameMode = false;
    CancelSkill();
    HideAllStatus();
    UpdateEnterButton();
    m_hud->MainUI->SetActive(true);
    m_hud->InEnterButton();
    m_hud->placementHint->SetActive(true);
    m_hud->optionButton->SetActive(true);
    m_hud->resetButton->SetActive(true);
    if (m_isAuto) _SimulateAuto();
}

// Everyone leaves the board first, so that every cell can be drawn. Allies for whom the bench has no slot
// stay where they are.
void BoardGameManager::_SimulateAuto() {
    // The lock stays taken until _FirstCor releases it, so switching auto off and on during the
    // run-up doesn't place everyone again.
    if (std::exchange(m_isUILock, true)) return;
    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    roster->CancelDrag();

    std::vector<Unit> allies = roster->GetAllyList();
    allies.resize(std::min<std::size_t>(allies.size(), MapManager::kBenchSlots));
    for (int slot = 0; const Unit& ally : allies) ally->SetPos({slot++, MapManager::BENCH_Y});
    for (std::size_t i = 0; i < allies.size(); ++i) {
        const Vec2i cell =
            i < BoardUnitManager::kMaxAlliesOnBoard ? m_map.GetRandomFreeNode(false) : MapManager::NoneVec;
        // An ally beyond the board's limit, or without a free cell, stays on the bench where the
        // loop above put it.
        if (cell != MapManager::NoneVec) allies[i]->SetPos(cell);
        allies[i]->FallChara();
    }
    GameBegin();
}

void BoardGameManager::GameBegin() {
    // The game mode comes on only after the run-up, so a second lock covers the time between the
    // request and the fight. It stays set until the next OpenPlacement.
    if (m_isGameMode || std::exchange(m_isGameBeginLock, true)) return;
    Enter(GameBeginCor());
}

Task BoardGameManager::GameBeginCor() {
    m_hud->placementHint->SetActive(false);
    // On auto the request comes in the same call that sent the button in, so its entrance has to
    // finish before it can be sent out.
    co_await Until([this] { return !m_hud->IsAnimEnterButton(); });
    m_hud->OutEnterButton();
    co_await _FirstCor();
}

Task BoardGameManager::_FirstCor() {
    constexpr float kReadySeconds = 1;
    BoardUnitManager::GetInstance()->RemoveCursor();
    co_await Seconds(kReadySeconds);
    // The board still took touches during the wait.
    BoardUnitManager::GetInstance()->CancelDrag();
    // These two change with no wait between them. A gap would let the auto button start a new
    // placement just before the fight.
    m_isUILock = false;
    m_isGameMode = true;
    co_await _GameSimulateCor();
}

}  // namespace hexfront
