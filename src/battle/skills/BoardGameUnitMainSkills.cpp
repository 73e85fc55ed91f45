// The main skills, which the player sets off with a unit's button.

#include <algorithm>
#include <array>

#include "battle/board/MapManager.h"
#include "battle/skills/Receivers.h"
#include "battle/unit/FireRules.h"
#include "data/Bounded.h"
#include "data/UnitName.h"
#include "data/tables/Entity_UnitParam.h"
#include "framework/sound/SeManager.h"

namespace hexfront {
namespace {

using Unit = BoardGameUnitScript::Unit;
using Units = BoardGameUnitScript::Units;

// The shots go one after another, with a wait after the last one too, so an effect that follows
// the burst starts only after that wait.
Task BurstCor(Unit unit, int shots, int fireRate, float interval) {
    for (int i = 0; i < shots; ++i) {
        unit->Fire(fireRate);
        co_await unit->_WaitForSeconds(interval);
    }
}

/// One shot at every enemy.
Task SweepCor(Unit unit) {
    constexpr float kInterval = 0.3F;
    // The list is a snapshot taken before the first shot. Enemies may fall or vanish during the
    // waits, hence the test on each turn; those skipped cost no time.
    for (const Unit& enemy : BoardGameUnitScript::GetEnemyList(unit)) {
        if (!enemy || enemy->IsDead()) continue;
        unit->Fire(enemy, kPlainFireRate);
        co_await unit->_WaitForSeconds(kInterval);
    }
}

Task RandomVolleyCor(Unit unit, int shots, int fireRate, float interval) {
    for (int i = 0; i < shots; ++i) {
        // The list is fetched anew for each shot, so the fallen that have left the roster are not
        // drawn again. When nobody is left, the remaining shots are dropped.
        const Units enemies = BoardGameUnitScript::GetEnemyList(unit);
        if (enemies.empty()) co_return;
        const Unit enemy = ValueAt(enemies, Random::Range(0, static_cast<int>(enemies.size())));
        // The shot is started and not awaited, so the interval runs from its start and shots may
        // overlap.
        unit->Run(unit->_CannonCor(enemy, fireRate));
        co_await unit->_WaitForSeconds(interval);
    }
}

/// The others fire one after another.
Task AlliedVolleysCor(Unit unit, int volleys, int fireRate) {
    constexpr float kInterval = 0.2F;
    for (int i = 0; i < volleys; ++i) {
        // The list is taken again for every volley. Two volleys with three allies make six shots,
        // 0.2 seconds apart.
        for (const Unit& ally : BoardGameUnitScript::GetAllyIgnoreMineList(unit)) {
            if (!ally) continue;
            ally->Fire(fireRate);
            co_await unit->_WaitForSeconds(kInterval);
        }
    }
}

/// Lays cover outward in all six directions, passing over the cells that cannot take any.
Task ObstacleRaysCor(Unit unit, int reach) {
    constexpr float kInterval = 0.1F;
    // One head for each direction, all starting on the unit's own cell and moving one step per
    // round.
    std::array<Vec2i, MapPos::VectorCount> heads{};
    heads.fill(unit->GetPos());
    for (int i = 0; i < reach; ++i) {
        for (int direction = 0; Vec2i & head : heads) {
            // The step is asked for from the head's present cell, since the offset of a direction
            // may differ from cell to cell. The head moves before the test, so a blocked cell does
            // not stop its ray.
            head += MapPos::GetAdds(head, direction++);
            if (!MapManager::GetInstance()->IsCanCreateArea(head)) continue;
            SeManager::GetInstance()->PlayCannon();
            MapManager::CreateNonBlock(head.x, head.y);
        }
        co_await unit->_WaitForSeconds(kInterval);
    }
}

Task BlastAndJumpCor(Unit unit) {
    constexpr float kInterval = 0.1F;
    constexpr float kPause = 0.4F;
    // Fixed before the first wait, so the ring of blasts stays around one cell even if the unit's
    // position changes meanwhile.
    const Vec2i centre = unit->GetPos();
    for (int direction = 0; direction < MapPos::VectorCount; ++direction) {
        const Vec2i cell = centre + MapPos::GetAdds(centre, direction);
        unit->Explode(Vec3(MapManager::To3dPos(cell), 0));
        unit->CheckAreaAttack(cell, unit->GetStatus().GetAtk(), unit);
        co_await unit->_WaitForSeconds(kInterval);
    }
    co_await unit->_WaitForSeconds(kPause);

    const Vec2i refuge = MapManager::GetInstance()->GetRandomFreeNode(false);
    // With no free cell the unit stays where it is, and the blasts have still taken place.
    if (refuge == MapManager::NoneVec) co_return;
    unit->SetPos(refuge);
    unit->FallChara();
}

/// Destroys every obstacle, and answers how many of them count toward her armour.
int ClearObstacles() {
    constexpr int kMostThatCount = 5;
    const Units obstacles = BoardGameUnitScript::GetObjList();
    // Walks a copy of the roster's obstacles, so destroying them cannot disturb the loop.
    for (const Unit& obstacle : obstacles) obstacle->Destroy();
    // All are destroyed, but seven of them still answer 5.
    return std::min(static_cast<int>(obstacles.size()), kMostThatCount);
}

// Picks the main skill by the unit's id. Steps in one case run in order: an effect given before
// Fire is already on the unit when it shoots, and one given after a co_await waits for the volley
// to end.
Task VehicleSkillCor(Unit unit) {
    using enum Receivers;
    using enum UnitName;
    // Read once at the start, so the numbers stay the same for the whole skill. What p1, p2 and p3
    // mean differs from case to case: a rate of fire, a number of shots or a change to a status.
    const auto [time, p1, p2, p3] = unit->GetSkillParam();
    const auto give = [unit, seconds = static_cast<float>(time)](Receivers receivers,
                                                                 UnitStatusEffect effect) {
        // The effect is this lambda's own copy; all effects of one use last equally long.
        effect.RemainTime = seconds;
        GiveEffect(unit, receivers, effect);
    };

    // clang-format off
    switch (static_cast<UnitName>(unit->GetStatus().UnitId)) {
        case m24chaffee:       give(Self, {.AtkRate = p2, .DefRate = p2, .AgiRate = p2}); unit->Fire(p3); break;
        case hetzer:           co_await BurstCor(unit, p2, p1, 0.5F); break;
        case pz1c:             give(Self, {.MoveSpeedRate = p2, .AgiRate = p3}); break;
        // Ten rounds of 0.1 seconds, up to ten cells out in each direction; su100 below uses the
        // same routine for the adjacent ring alone.
        case tigerp:           co_await ObstacleRaysCor(unit, 10); break;
        case ru251:            co_await BlastAndJumpCor(unit); break;
        case archer:           co_await SweepCor(unit); break;
        case chito:            give(Self, {.isTotugeki = true}); break;
        case lekpzm41:         co_await BurstCor(unit, 3, p1, 0.3F); give(Allies, {.AgiRate = p2}); break;
        case xm551sheridan:    co_await RandomVolleyCor(unit, p2, p1, 0.7F); break;
        case m41walkerbulldog: give(Enemies, {.AtkRate = -p2, .DefRate = -p2}); break;
        case tog2:             give(Self, {.DefRate = p2, .IsDontMove = true, .IsHate = true}); break;
        case m3lee:
        case m4sherman:        give(Allies, {.AtkRate = p2}); give(Enemies, {.DefRate = -p3}); break;
        case is3:              give(Enemies, {.DefRate = -p2, .IsDontMove = true}); break;
        case su152:            unit->Fire(p2); break;
        case m56scorpion:      give(Self, {.AtkRate = p2, .IsStealth = true}); break;
        case vk3002m:          give(Self, {.MoveSpeedRate = p2, .ReloadRate = p3}); break;
        case su100:            co_await ObstacleRaysCor(unit, 1); break;
        case tiger1:           co_await AlliedVolleysCor(unit, p2, p1); break;
        case tiger2:           give(Self, {.AtkRate = p2, .DefRate = p2}); unit->Fire(p3); break;
        case centurionmk1:     give(OtherAllies, {.AtkRate = p2, .DefRate = p3}); break;
        // With p2 at 10 and three obstacles the bonus is 30, and it stops growing at 50 from five
        // obstacles on. With none on the board the effect is given with a rate of 0.
        case t3476ural:        give(Self, {.DefRate = p2 * ClearObstacles()}); break;
        case m10wolverine:     co_await RandomVolleyCor(unit, p2, p1, 0.3F); break;
        default:               break;  // The others have none.
    }
    // clang-format on
}

}  // namespace

// The level of the main skill picks one entry from each of the row's four lists. The time is
// truncated on the way, and a unit without a row gets a default result.
BoardGameUnitScript::MainSkillParam BoardGameUnitScript::GetSkillParam() const {
    const UnitRow* row = GetUnitRow();
    if (row == nullptr) return {};
    const int level = m_status.Skills[skill_slot::kMain].Level;
    return {Truncate(ValueAt(row->SkillT, level)), ValueAt(row->SkillValue1, level),
            ValueAt(row->SkillValue2, level), ValueAt(row->SkillValue3, level)};
}

Task BoardGameUnitScript::SpecialSkill() {
    // The lock is held until the coroutine has finished, so a long volley keeps it up throughout,
    // while a skill that only gives effects releases it without waiting.
    m_status.IsSpecialSkillLock = true;
    co_await VehicleSkillCor(this);
    m_status.IsSpecialSkillLock = false;
}

}  // namespace hexfront
