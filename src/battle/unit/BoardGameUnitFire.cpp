/*
 * Loads a unit's guns, fires them and settles what the shells do. _UpdateFire counts the cool
 * times down and gives a ready gun's target to FireGun, which works out the fire rate and starts a
 * coroutine per shot. Direct and indirect fire both launch a shell, fly it and call Land, which
 * has CheckAttack look for a victim and Damage roll a miss or a hit. A shell is bound for a cell
 * and not for a unit, so it strikes whoever stands there when it lands.
 */
#include <algorithm>
#include <cmath>

#include "battle/board/BoardUnitManager.h"
#include "battle/figure/SDAnimScript.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "battle/unit/FireRules.h"
#include "data/Bounded.h"
#include "data/UnitName.h"
#include "framework/sound/SeManager.h"

namespace hexfront {
namespace {

constexpr float kGroundHitSeconds = 0.4F;

// Counts for FireGun's direct shots; Fire sends a single shell. The shells of one salvo fly and
// roll their damage separately.
int ShellsPerShot(const UnitStatus& status) {
    return status.IsAlly && status.UnitId == ToUnitId(UnitName::lekpzm41) ? 3 : 1;
}

}  // namespace

void BoardGameUnitScript::_UpdateFire() {
    if (!BoardGameManager::GetInstance()->IsGameMode()) return;
    // The battle's time and not the unit's: a frozen unit goes on loading.
    const float seconds = BoardGameManager::DeltaTime();
    m_status.Sp += seconds;
    m_status.TimeCount += seconds;

    // At a reload speed of 2, half a second takes 1 off a cool time.
    const float loaded = seconds * m_status.GetReloadSpeed();
    for (float& coolTime : m_status.CoolTimes) {
        coolTime -= loaded;
        if (coolTime > 0) continue;
        const Unit target = BoardUnitManager::GetInstance()->GetNearEnemy(this);
        // A gun without a target stays loaded: its cool time goes on falling below zero, and it
        // fires once an enemy is found.
        if (!target) continue;
        FireGun(target);
        coolTime = m_status.ReloadTime;
        // At most one gun fires per update, so guns that are ready together fire on successive
        // updates.
        return;
    }
}

void BoardGameUnitScript::FireGun(Unit target) {
    _SetHeadIndex(*target);
    int fireRate = kPlainFireRate;
    if (isAlly()) {
        // Counted before the checks run, so this attack is already included.
        ++m_status.AttackCount;
        _CheckAttackCount();
        // The counted check replaces the plain rate, and the trigger check adds to whatever it
        // returned.
        fireRate = _CheckAttackCount(target);
        fireRate += _CheckAttackTrigger(target);
    }

    // The fire rate is not passed on here, since indirect shells land at the plain rate.
    if (m_unitType == UnitType::BOMBER || m_unitType == UnitType::ARTY) {
        Run(_IndirectFireCor(target));
    } else {
        for (int i = 0; i < ShellsPerShot(m_status); ++i) Run(_CannonCor(target, fireRate));
    }
}

void BoardGameUnitScript::Fire(int fireRate) {
    Fire(BoardUnitManager::GetInstance()->GetNearEnemy(this), fireRate);
}

void BoardGameUnitScript::Fire(Unit targetEnemy, int fireRate) {
    if (!targetEnemy) return;
    _SetHeadIndex(*targetEnemy);
    // A bomber turns its head but launches nothing by this way; its attacks start in FireGun.
    if (m_unitType == UnitType::BOMBER) return;
    Run(m_unitType == UnitType::ARTY ? _IndirectFireCor(targetEnemy) : _CannonCor(targetEnemy, fireRate));
}

void BoardGameUnitScript::Aim(Vec2i target) {
    if (m_sd) m_sd->SetBack(GetPos().y < target.y);
    Face(MapManager::To3dPos(target).x - MapManager::To3dPos(GetPos()).x);
}

Task BoardGameUnitScript::_CannonCor(Unit targetEnemy, int fireRate) {
    ChangeAnim(AnimType::Fire);
    Vec2i cell = targetEnemy->GetPos();
    Aim(cell);
    if (!m_status.IsIgnoreCollisoinCannon()) {
        // The trace can put a nearer cell in the target's place when IsStoppedBy says that
        // something there blocks the shot.
        cell = TraceShot(GetPos(), cell, [this](Vec2i each) { return IsStoppedBy(each); });
    }

    // The AI loop begins no new steps while this is set. A hop already under way goes on.
    m_isMoveStop = true;
    const Shot shot = Launch(cell);
    Flash(shot, Vec3(0));
    co_await Jump(shot);

    constexpr float kStrafingMarkScale = 0.2F;
    const Ref<Object> mark = Land(shot, fireRate, false, *m_explodeParticlePrefab);
    if (IsFlying()) mark->SetLocalScale(kStrafingMarkScale);
    SeManager::GetInstance()->PlayCannon();
    m_isMoveStop = false;
}

Task BoardGameUnitScript::_IndirectFireCor(Unit targetEnemy) {
    constexpr float kRaisedMuzzle = 0.3F;
    Aim(targetEnemy->GetPos());

    m_isMoveStop = true;
    const Shot shot = Launch(targetEnemy->GetPos());
    Flash(shot, Vec3(glm::sign(shot.goal.x - shot.start.x), 0, -1) * kRaisedMuzzle);
    co_await Jump2(shot);

    // The hit flag makes Damage skip the dodge roll. No path is traced for this shell either, so
    // nothing between start and goal stops it.
    Land(shot, kPlainFireRate, true, *m_spgExplodeParticlePrefab);
    m_spgExplodeParticePrefab->InstantiateAt(shot.goal)->DestroyAfter(kExplosionSeconds);
    SeManager::GetInstance()->PlayCannon();
    m_isMoveStop = false;
}

// A bare shot: no aiming, no muzzle flash and no halt to the unit's movement, with the sound left
// to the caller.
Task BoardGameUnitScript::_FireCor(Vec2i targetPos, bool isSE, int fireRate) {
    const Shot shot = Launch(targetPos);
    co_await Jump(shot);
    Land(shot, fireRate, false, *m_explodeParticlePrefab);
    if (isSE) SeManager::GetInstance()->PlayShot();
}

bool BoardGameUnitScript::IsStoppedBy(Vec2i cell) const {
    const Unit unit = BoardUnitManager::GetInstance()->FindUnit(cell);
    if (!unit || unit->IsDead()) return false;
    // An obstacle stops shots from both sides, unless it is marked to let the allies' through. A
    // living unit stops the other side's shots and lets its own side's pass.
    if (unit->isObject()) return !(isAlly() && unit->m_status.isThroughAllyBullet);
    return unit->isAlly() != isAlly();
}

BoardGameUnitScript::Shot BoardGameUnitScript::Launch(Vec2i cell) {
    constexpr float kScatter = 0.2F;
    // Scatter moves the drawn goal alone. The attack goes by the cell, so it never turns a hit
    // into a miss.
    const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
    const Vec3 start = GetBodyPosition();
    // Shells that have been destroyed compare equal to null, and dropping them keeps the list from
    // growing with each shot.
    std::erase(m_shells, nullptr);
    m_shells.push_back(m_bulletPrefab->InstantiateAt(start));
    return {.cell = cell,
            .length = MapPos::GetLength(GetPos(), cell),
            .start = start,
            .goal = Vec3(MapManager::To3dPos(cell) + scatter, 0),
            .shell = m_shells.back()};
}

void BoardGameUnitScript::Flash(const Shot& shot, Vec3 offset) const {
    const Vec3 line = shot.goal - shot.start;
    // Made inactive, so that place and angle are set before it starts to play.
    const Ref<Object> flash = m_cannonPrefab->InstantiateInactive();
    flash->SetLocalPosition(shot.start + offset);
    // Zero degrees points along positive y: a shot straight to the right gives -90, one to the
    // left 90.
    flash->SetAngle(std::atan2(-line.x, line.y) / kRadiansPerDegree);
    flash->SetActive(true);
    // It clears itself away sooner, unless a template has lost the emitter that does so.
    flash->DestroyAfter(kExplosionSeconds);
}

// The shot is taken and captured by value, because the tween outlives this call.
Task BoardGameUnitScript::Jump(Shot shot) const {
    const Flight flight = Flight::Direct(shot.length);
    return UnitTween(flight.Seconds(), [shot, flight](float progress) {
        shot.shell->SetLocalPosition(Lerp(shot.start, shot.goal, flight.WayAt(progress)));
    });
}

Task BoardGameUnitScript::Jump2(Shot shot) const {
    constexpr float kBow = 0.2F;
    // Under the tilted camera the bow across the board hardly shows, so the shell also climbs.
    constexpr float kClimb = 1.6F;
    const Flight flight = Flight::Arcing(shot.length);
    return UnitTween(flight.Seconds(), [shot, flight](float progress) {
        const float way = flight.WayAt(progress);
        // At either end this is 0.25, which leaves no climb and a bow of -0.05. Halfway it is 0,
        // for the full climb of 1.6 and a bow of 0.2. Up is negative z.
        const float fromTop = (way - 0.5F) * (way - 0.5F);
        const Vec3 arc{0, kBow - fromTop, -kClimb * (1 - 4 * fromTop)};
        shot.shell->SetLocalPosition(Lerp(shot.start, shot.goal, way) + arc);
    });
}

Ref<Object> BoardGameUnitScript::Land(const Shot& shot, int fireRate, bool isHit, const Template& explosion) {
    constexpr float kShellLingers = 0.1F;
    const Ref<Object> mark = m_groundHitEffectPrefab->InstantiateAt(shot.goal);
    mark->DestroyAfter(kGroundHitSeconds);
    shot.shell->DestroyAfter(kShellLingers);
    // The attack value is read at landing, so a change during the flight counts.
    CheckAttack(shot.cell, PercentOf(m_status.GetAtk(), fireRate), this, isHit);
    explosion.InstantiateAt(shot.goal)->DestroyAfter(kExplosionSeconds);
    return mark;
}

BoardGameUnitScript::Unit BoardGameUnitScript::CheckAttack(Vec2i pos, int atk, Unit attacker,
                                                           bool isHit) const {
    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    Unit unit = roster->FindUnit(pos);
    // A plane that is hemmed in above a foe would otherwise shield it from her own side for ever.
    if (unit && unit->IsFlying() && unit->isAlly() == isAlly()) {
        const auto foe = std::ranges::find_if(roster->m_list, [this, pos](const Unit& other) {
            return other->GetPos() == pos && other->isAlly() != isAlly() && !other->isObject();
        });
        if (foe != roster->m_list.end()) unit = *foe;
    }
    // A unit of the shooter's own side is left unharmed but still returned; an obstacle takes
    // damage from both sides.
    if (unit && (unit->isAlly() != isAlly() || unit->isObject())) unit->Damage(atk, attacker, isHit);
    return unit;
}

void BoardGameUnitScript::Damage(int atk, Unit attacker, bool isHit) {
    constexpr float kHitFlashSeconds = 0.1F;
    const Ref<BattleSceneUIScript> hud = BattleSceneUIScript::GetInstance();
    // A dodge ends the call before defence or vitality change. DownAgi is called on a miss and
    // ResetAgi on a hit.
    if (!isHit && m_status.GetAgi() >= Random::Range(0, 100)) {
        hud->Miss(this);
        m_status.DownAgi();
        _CheckOnAvoid(attacker);
        return;
    }

    const int damage = RollDamage(atk, attacker);
    m_status.ResetAgi();
    // Comes after the roll, so this hit still meets the defence as it stood before.
    m_status.DownDef(atk);
    // Invincible mode spares units but not obstacles. The number, the flash and the damage check
    // follow all the same.
    if (isObject() || !BoardGameManager::GetInstance()->IsInvincibleMode()) {
        m_status.Vital = SaturatingAdd(m_status.Vital, -damage);
    }
    hud->Damage(this, damage);
    _CheckOnDamage(attacker);
    m_damageTime = kHitFlashSeconds;
}

int BoardGameUnitScript::RollDamage(int atk, Unit attacker) const {
    constexpr float kSpread = 0.1F;
    // An obstacle's wear depends on the attacker's first calibre and ignores the attack value;
    // without an attacker there is none.
    if (isObject()) return attacker ? CalcObstacleWear(ValueAt(attacker->m_status.Calibars, 0)) : 0;
    // The random factor lies between 0.9 and 1.1.
    return CalcDamage(atk, Random::Range(1 - kSpread, 1 + kSpread), m_status.GetDef(),
                      attacker ? attacker->m_status.GetIgnoreArmor() : 0);
}

}  // namespace hexfront
