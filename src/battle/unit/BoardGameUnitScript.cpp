/*
 * Runs one piece on the board from set-up to removal. SetStatus stores the status, picks class and
 * look and shows the piece; from then on Update drives its health bar, effects, aim, guns and hit
 * flash. SetPos and SetBenchPos both end a hop under way before they write the position that the
 * other methods read. Death starts with empty health: OnDead plays the blast and fades the sprite,
 * then the object is destroyed, which leads through OnDestroy to Remove.
 */
#include "battle/unit/BoardGameUnitScript.h"

#include "battle/board/BoardUnitManager.h"
#include "battle/figure/SDAnimScript.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/hud/CameraShake.h"
#include "data/LocalDBAccesser.h"
#include "engine/world/ParticleSystem.h"
#include "framework/CoroutineManager.h"
#include "framework/sound/SeManager.h"

namespace hexfront {
namespace {

template <class Row>
UnitType ClassOf(const Row* row) {
    return row != nullptr ? ToUnitType(row->Types) : UnitType::None;
}

}  // namespace

void BoardGameUnitScript::Describe(Fields<BoardGameUnitScript>& fields) {
    using Self = BoardGameUnitScript;
    // `spgExplodeParticlePrefab` and `spgExplodeParticePrefab` differ by one letter and are two
    // separate fields, so neither key can stand in for the other.
    fields.Add("bulletPrefab", &Self::m_bulletPrefab)
        .Add("cannonPrefab", &Self::m_cannonPrefab)
        .Add("onGroundEffectPrefab", &Self::m_onGroundEffectPrefab)
        .Add("particlePrefab", &Self::m_particlePrefab)
        .Add("explodeParticlePrefab", &Self::m_explodeParticlePrefab)
        .Add("deadExplodeParticlePrefab", &Self::m_deadExplodeParticlePrefab)
        .Add("spgExplodeParticlePrefab", &Self::m_spgExplodeParticlePrefab)
        .Add("spgExplodeParticePrefab", &Self::m_spgExplodeParticePrefab)
        .Add("groundHitEffectPrefab", &Self::m_groundHitEffectPrefab)
        .Add("skillFlashPrefab", &Self::m_skillFlashPrefab)
        .Add("figurePrefab", &Self::m_figurePrefab)
        .Add("look", &Self::m_look)
        .Add("shadowObj", &Self::m_shadowObj)
        .Add("base", &Self::m_base)
        .Add("sprite", &Self::m_sprite)
        .Add("headSprite", &Self::m_headSprite);
}

void BoardGameUnitScript::SetStatus(UnitStatus status) {
    m_status = std::move(status);
    m_isStatusHidden = m_status.isChild;
    if (isObject()) {
        DressAsObstacle();
    } else {
        m_unitType = isAlly() ? ClassOf(GetUnitRow())
                              : ClassOf(LocalDBAccesser::GetInstance()->GetEnemyParam(m_status.id));
        DressAsFighter();
    }
    Show();
}

const UnitRow* BoardGameUnitScript::GetUnitRow() const {
    return isAlly() ? LocalDBAccesser::GetInstance()->GetUnitParam(m_status.id) : nullptr;
}

void BoardGameUnitScript::SetPos(Vec2i cell) {
    const Ref<MapManager> map = MapManager::GetInstance();
    const Ref<MapNode> slot = cell.y == MapManager::BENCH_Y ? map->GetBenchNode(cell.x) : nullptr;
    if (slot) return SetBenchPos(cell.x, slot->GetObject().LocalPosition());

    // EndHop can set the position to a cell claimed in mid-hop, so it must come before the new
    // position is written, or it would overwrite that.
    EndHop();
    map->Lock(cell, this);
    m_status.pos = cell;
    Place(MapManager::To3dPos(cell));
}

void BoardGameUnitScript::SetBenchPos(int slot, Vec3 position) {
    EndHop();
    // The hop has ended by now, so the cell given up is the one that the unit had claimed, not the
    // one it was leaving.
    MapManager::GetInstance()->UnLock(m_status.pos, this);
    m_status.pos = {slot, MapManager::BENCH_Y};
    GetObject().SetLocalPosition(position);
}

void BoardGameUnitScript::Place(Vec2 point) {
    GetObject().SetLocalPosition(Vec3(point, 0));
    for (const Unit& child : m_childList) {
        if (!child) continue;
        // Seen from the origin, a neighbour's centre is the same offset for a boss in any row.
        const Vec2 offset = MapManager::To3dPos(MapPos::GetAdds({0, 0}, child->m_status.childVector));
        child->GetObject().SetLocalPosition(Vec3(point + offset, 0));
    }
}

float BoardGameUnitScript::DeltaTime() const {
    return m_isFreeze ? 0 : BoardGameManager::DeltaTime();
}

Task BoardGameUnitScript::_WaitForSeconds(float seconds) const {
    // It takes a frame at least, or one long frame would keep a loop of waits spinning for ever.
    float elapsed = DeltaTime();
    // For 0.1 seconds at 0.04 a frame, `elapsed` goes 0.04, 0.08, 0.12 and the wait ends after two
    // frames. A frozen unit adds nothing, so its wait holds until it thaws.
    do {
        co_await NextFrame();
        elapsed += DeltaTime();
    } while (elapsed < seconds || elapsed == 0);
}

void BoardGameUnitScript::Update() {
    if (!m_isShow) return;
    const Ref<BattleSceneUIScript> hud = BattleSceneUIScript::GetInstance();
    if (hud && !m_statusObj && !m_isStatusHidden && !IsDead()) m_statusObj = hud->CreateStatus(this);
    if (isObject()) return;

    // Effects age on the frame's time and before the bench check, so they run out on a frozen or
    // benched unit too.
    m_status.AgeEffects(Time::Delta());
    if (IsBench()) return;

    if (!isAlly()) {
        if (const Unit target = BoardUnitManager::GetInstance()->GetNearEnemy(this)) _SetHeadIndex(*target);
    }
    _UpdateFire();
    UpdateHitFlash();
}

void BoardGameUnitScript::FixedUpdate() {
    if (m_isShow && m_statusObj) BattleSceneUIScript::GetInstance()->UpdateStatusPos(this, m_statusObj);
}

void BoardGameUnitScript::OnDead() {
    constexpr float kShakeSeconds = 0.15F;
    constexpr float kShakeMagnitude = 0.1F;
    SeManager::GetInstance()->PlayExplosion();
    Explode(GetObject().WorldPosition());
    CameraShake::GetInstance()->Shake(kShakeSeconds, kShakeMagnitude);
    Run(_DeadCor());
}

Task BoardGameUnitScript::_DeadCor() {
    constexpr float kFadeSeconds = 0.5F;
    HideStatus();
    co_await CoroutineManager::SpriteColor(m_sprite, kClear, kFadeSeconds);
    // Unlike the unit's own Destroy, which only empties its health, this removes the object
    // itself.
    GetObject().Destroy();
}

void BoardGameUnitScript::Remove() {
    StopTasks();
    HideStatus();
    // The list is emptied before the first shell goes, so a second call, such as the one from
    // OnDestroy, finds nothing left to destroy.
    for (const Ref<Object>& shell : std::exchange(m_shells, {})) {
        if (shell) shell->Destroy();
    }
}

}  // namespace hexfront
