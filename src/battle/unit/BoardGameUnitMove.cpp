/*
 * Moves a unit over the board by itself. The AI loop rests, then takes up to two steps; each step
 * picks a cell, locks it, glides there and makes it the unit's own in EndHop. m_nextPos holds the
 * claimed cell during a hop, and clearing it tells the running hop to end.
 */
#include <cmath>

#include "battle/board/MapManager.h"
#include "battle/figure/SDAnimScript.h"
#include "battle/unit/BoardGameUnitScript.h"

namespace hexfront {

void BoardGameUnitScript::BeginAI() {
    if (isObject() || IsBench()) return;
    // A second call would otherwise leave two loops moving the same unit.
    StopAI();
    m_aiCor = Run(_UnitAICor());
}

void BoardGameUnitScript::StopAI() {
    m_aiCor.Stop();
    if (!m_nextPos) return;
    // Stopped in mid-hop, the unit owns the claimed cell at once, and the picture then slides the
    // rest of the way.
    EndHop();
    m_settleCor = Run(SettleCor());
}

Task BoardGameUnitScript::_UnitAICor() {
    constexpr float kRestSeconds = 0.3F;
    _CheckBegin();
    while (true) {
        co_await Until([this] { return !m_status.IsSpecialSkillLock; });
        if (IsFlying()) {
            co_await NextFrame();
        } else {
            co_await _WaitForSeconds(kRestSeconds);
        }
        // Tested after the rest, so a shot fired meanwhile holds the unit back.
        if (m_isMoveStop || m_status.IsDontMove()) continue;
        co_await _MoveCor();
        co_await _MoveCor();
    }
}

Task BoardGameUnitScript::_MoveCor() {
    if (m_status.isChild) co_return;
    const Ref<MapManager> map = MapManager::GetInstance();
    const Vec2i from = GetPos();
    const Vec2i to = SimulateAIPos();
    // Noted after the choice, so the present cell is not yet among the old ones when the step is
    // scored. A unit that stays put notes its cell too.
    _StackOldPos(from);
    if (to == from || map->IsOut(to, this) || map->IsLock(to, this)) co_return;

    // The cell is claimed before the hop, so two units never pick the same one.
    map->Lock(to, this);
    m_nextPos = to;

    const Vec2 begin = GetObject().LocalPosition();
    const Vec2 goal = MapManager::To3dPos(to);
    ChangeAnim(AnimType::Move);
    if (m_sd && to.y != from.y) m_sd->SetBack(to.y > from.y);
    Face(goal.x - begin.x);
    co_await MoveingCor(begin, goal);

    // A skill may have put the unit elsewhere meanwhile.
    if (!m_nextPos) co_return;
    // m_status.pos is still the cell that was left; EndHop changes it.
    _CheckOnMoveCount();
    EndHop();
}

Task BoardGameUnitScript::MoveingCor(Vec2 beginPos, Vec2 goalPos) {
    constexpr float kHopHeight = 0.25F;
    constexpr float kHopLift = 0.2F;
    const bool isHopping = isAlly() && !IsFlying();
    const auto move = [=, this](float progress) {
        if (!m_nextPos) return false;
        // Rises evenly to 1 at the middle and falls again: 0.5 at a quarter of the way, 0 at both
        // ends.
        const float rise = isHopping ? 1 - std::abs(1 - 2 * progress) : 0;
        Place(Lerp(beginPos, goalPos, progress) + Vec2(0, kHopHeight * rise));
        // The shadow goes where the unit goes, so it takes this to show her off the ground.
        if (isHopping) Lift(kHopLift * std::sin(kPi * progress));
        return true;
    };
    // The clock runs at the unit's move speed, so a speed of 2 halves the time of a hop.
    return Tween(GetMoveTime(m_unitType, isAlly()), move,
                 [this] { return DeltaTime() * m_status.GetMoveSpeed(); });
}

void BoardGameUnitScript::Lift(float height) const {
    m_sprite->GetObject().SetLocalPosition(Vec3(0, 0, -height));
}

void BoardGameUnitScript::EndHop() {
    // An earlier slide must not go on pulling the unit towards its old goal.
    m_settleCor.Stop();
    if (m_nextPos) m_status.pos = *std::exchange(m_nextPos, std::nullopt);
    // A hop cut short would leave the sprite hanging in the air.
    Lift(0);
}

Task BoardGameUnitScript::SettleCor() {
    constexpr float kSeconds = 0.2F;
    const Vec2 begin = GetObject().LocalPosition();
    return Tween(kSeconds, [this, begin](float progress) {
        Place(Lerp(begin, MapManager::To3dPos(GetPos()), progress));
    });
}

// Also turns the unit: the chosen direction is stored even if _MoveCor then refuses the cell.
Vec2i BoardGameUnitScript::SimulateAIPos() {
    if (m_status.IsDontMove()) return GetPos();
    std::vector<Vec2i> enemies;
    for (const Unit& enemy : GetEnemyList(this)) enemies.push_back(enemy->GetPos());

    const MoveSituation situation{
        .pos = GetPos(),
        .facing = m_directionIndex,
        .enemies = enemies,
        .oldCells = m_oldPosArray,
        .isOut = [this](Vec2i cell) { return MapManager::GetInstance()->IsOut(cell, this); },
        .isLock = [this](Vec2i cell) { return MapManager::GetInstance()->IsLock(cell, this); },
    };
    const MoveChoice choice = ChooseStep(situation, ScorerOf(m_unitType, isAlly()));
    m_directionIndex = choice.direction;
    return choice.cell;
}

void BoardGameUnitScript::_StackOldPos(Vec2i cell) {
    m_oldPosArray.at(m_oldPosIndex) = cell;
    // Wraps round, so once the array is full the oldest cell is overwritten.
    m_oldPosIndex = (m_oldPosIndex + 1) % m_oldPosArray.size();
}

}  // namespace hexfront
