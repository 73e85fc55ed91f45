/*
 * Gives a unit its looks and animates them. A unit is drawn as a block, as a figure held in m_sd,
 * or as sprites that differ for allies and enemies, and the later methods branch on the same
 * distinction. Endless coroutines turn the sprite frames, while m_fallCor holds the one motion
 * that sets the height of m_base, either a fall or a plane's idle sway. Dressing comes before Show
 * and Face, which both look at m_sd.
 */
#include <cmath>

#include "assets/StreamingAssetManager.h"
#include "battle/board/MapManager.h"
#include "battle/figure/SDAnimScript.h"
#include "battle/hud/UnitUIScript.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/LocalDBAccesser.h"
#include "engine/world/ParticleSystem.h"
#include "framework/CoroutineManager.h"
#include "framework/sound/SeManager.h"

namespace hexfront {
namespace {

constexpr int kIdleFrames = 4;
// Body and head have the same number of frames, one for each direction.
constexpr int kDirectionFrames = 6;

// Height above the board runs along negative z.
Vec3 Up(float height) {
    return {0, 0, -height};
}

}  // namespace

bool BoardGameUnitScript::IsFigure(const UnitStatus& status) {
    // The row is looked up for allies alone, so an enemy is judged by its name only. An ally whose
    // row is missing counts as a figure, just like one whose row is not enabled.
    const UnitRow* row = status.IsAlly ? LocalDBAccesser::GetInstance()->GetUnitParam(status.id) : nullptr;
    return status.DataName.find("en_") == std::string::npos && (row == nullptr || !row->Enable);
}

void BoardGameUnitScript::DressAsObstacle() {
    const Ref<MapManager> map = MapManager::GetInstance();
    const Vec2i cell = GetPos();
    const Ref<Object> block = m_status.isThroughAllyBullet ? map->CreateBlockThrough(cell.x, cell.y)
                                                           : map->CreateBlockTree(cell.x, cell.y);
    // Hung under m_base and then centred on it, so the block goes where the unit goes.
    block->SetParentInPlace(m_base);
    block->SetLocalPosition(Vec3(0));
}

void BoardGameUnitScript::DressAsFighter() {
    constexpr float kBossShadowScale = 2.2F;
    if (m_status.IsBoss()) m_shadowObj->SetLocalScale(kBossShadowScale);
    // Kept in m_fallCor so that FallChara can stop it; otherwise two coroutines would set the same
    // position.
    if (IsFlying()) m_fallCor = Run(IdlePlaneCor());

    const Ref<StreamingAssetManager> assets = StreamingAssetManager::GetInstance();
    const std::string& name = m_status.DataName;
    if (IsFigure(m_status)) {
        m_sd = m_figurePrefab->Instantiate(m_base)->GetInChildren<SDAnimScript>();
        m_sd->SetData(name);
    } else if (isAlly()) {
        m_sprites = assets->LoadAnimSprites(name, "idle", kIdleFrames);
        Run(AnimCor());
    } else {
        m_sprites = assets->LoadAnimSprites(name, "body", kDirectionFrames);
        m_headSprites = assets->LoadAnimSprites(name, "head", kDirectionFrames);
        Run(EnemyAnimCor());
    }
}

void BoardGameUnitScript::Show() {
    m_isShow = true;
    m_look->SetActive(true);
    // An obstacle has its shadow painted on, and a figure brings its own.
    m_shadowObj->SetActive(!isObject() && !m_sd);
}

void BoardGameUnitScript::Hide() {
    m_isShow = false;
    m_look->SetActive(false);
    HideStatus();
}

void BoardGameUnitScript::HideStatus() {
    m_isStatusHidden = true;
    // The handle is cleared as the object goes, so a later AddSerif finds null and does nothing.
    if (m_statusObj) std::exchange(m_statusObj, nullptr)->GetObject().Destroy();
}

void BoardGameUnitScript::AddSerif(const std::string& text) {
    if (m_statusObj) m_statusObj->ShowSerif(text);
}

// Whatever the type, the frame count just restarts. AnimCor steps before it draws, so frame 1
// comes next.
void BoardGameUnitScript::ChangeAnim(AnimType /*type*/) {
    m_animIndex = 0;
}

void BoardGameUnitScript::Face(float rightward) {
    if (m_sd) {
        // A move straight up or down leaves a figure facing as before, while a sprite ally turns
        // back to the left. Enemies are not mirrored; their frames carry the direction.
        if (rightward != 0) m_sd->SetLeft(rightward < 0);
    } else if (isAlly()) {
        // Her frames face left.
        m_base->SetLocalScale({rightward > 0 ? -1 : 1, 1, 1});
    }
}

void BoardGameUnitScript::_SetHeadIndex(const BoardGameUnitScript& target) {
    m_headIndex = HeadSector(GetObject().LocalPosition(), target.GetObject().LocalPosition());
}

void BoardGameUnitScript::UpdateHitFlash() {
    constexpr float kFadeSeconds = 0.07F;
    constexpr Color kRed{1, 0, 0, 1};
    m_damageTime = std::max(m_damageTime - DeltaTime(), 0.F);
    // Damage sets the time to 0.1 seconds, so the unit stays fully red for the first 0.03 and then
    // fades; with 0.035 left it is half red.
    const Color color = Lerp(kWhite, kRed, Clamp01(m_damageTime / kFadeSeconds));
    m_sprite->SetColor(color);
    m_headSprite->SetColor(color);
}

Task BoardGameUnitScript::AnimCor() {
    constexpr float kFrameSeconds = 0.18F;
    while (true) {
        m_animIndex = (m_animIndex + 1) % kIdleFrames;
        m_sprite->SetSprite(m_sprites.at(static_cast<std::size_t>(m_animIndex)));
        co_await _WaitForSeconds(kFrameSeconds);
    }
}

Task BoardGameUnitScript::EnemyAnimCor() {
    constexpr float kRumbleHeight = 0.003F;
    constexpr float kRumbleSpeed = 30;
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        // The frames are counted as a turret's sectors are, which is one ahead of a hull's.
        m_sprite->SetSprite(
            m_sprites.at((static_cast<std::size_t>(m_directionIndex) + 1) % kDirectionFrames));
        // No shift here: head index 5 shows frame 5, while direction 5 wraps round to hull frame
        // 0.
        m_headSprite->SetSprite(m_headSprites.at(static_cast<std::size_t>(m_headIndex)));
        m_sprite->GetObject().SetLocalPosition(Vec3(0, kRumbleHeight * std::sin(kRumbleSpeed * elapsed), 0));
        co_await NextFrame();
    }
}

void BoardGameUnitScript::FallChara() {
    // Auto placement drops a unit that is still falling onto the bench.
    m_fallCor.Stop();
    // A fall that was stopped during its landing squash would otherwise leave the unit flattened.
    GetObject().SetLocalScale(1);
    m_fallCor = Run(IsFlying() ? _FallCor3() : _FallCor2());
}

Task BoardGameUnitScript::_FallCor2() {
    constexpr float kHeight = 10;
    constexpr float kSeconds = 0.2F;
    constexpr float kLeftAfterFrame = 0.9F;
    constexpr float kDustSeconds = 0.6F;

    m_base->SetLocalPosition(Up(kHeight));
    const Ref<Object> dust = m_particlePrefab->Instantiate(m_base);
    dust->DestroyAfter(kDustSeconds);
    // It also sinks frame by frame, and so comes into view while a talk holds the battle's time.
    co_await UnitTween(kSeconds, [this, height = kHeight](float progress) mutable {
        // The captured height shrinks at each step: after ten steps about 3.5 of the 10 is left,
        // even if progress has stood still.
        height *= kLeftAfterFrame;
        m_base->SetLocalPosition(Up(height * (1 - progress * progress)));
    });

    // A fall drawn out while the battle's time is held can outlast the dust, hence the test.
    if (dust) dust->Get<ParticleSystem>()->SetEmissionRate(0);
    SeManager::GetInstance()->PlayOnGround();
    co_await _BoundCor2();
}

Task BoardGameUnitScript::_BoundCor2() {
    constexpr float kSquashed = 0.9F;
    constexpr float kSquashSeconds = 0.1F;
    constexpr float kRecoverSeconds = 0.25F;
    // Not awaited, so the ring spreads while the unit squashes and recovers.
    Run(_OnGroundEffectCor2());
    co_await CoroutineManager::ScaleYCor(&GetObject(), kSquashed, kSquashSeconds);
    co_await CoroutineManager::ScaleYCor(&GetObject(), 1, kRecoverSeconds);
}

Task BoardGameUnitScript::_FallCor3() {
    constexpr float kApproach = 10;
    constexpr float kDescent = 2;
    constexpr float kSeconds = 2.2F;
    co_await UnitTween(kSeconds, [this](float progress) {
        // The approach from the left moves m_look and the descent moves m_base, so the two do not
        // overwrite each other.
        m_look->SetLocalPosition(Vec3(-kApproach * (1 - progress), 0, 0));
        m_base->SetLocalPosition(Up(Altitude() + kDescent * (1 - progress)));
    });
    // The sway begins at sine 0, just where the descent ended, so the plane does not jump. It
    // never returns, and keeps m_fallCor busy until it is stopped.
    co_await IdlePlaneCor();
}

Task BoardGameUnitScript::IdlePlaneCor() {
    constexpr float kSway = 0.1F;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // The altitude is read again each frame, so a plane changes level as soon as it leaves the
        // bench or returns to it.
        m_base->SetLocalPosition(Up(Altitude() - kSway * std::sin(elapsed)));
        co_await NextFrame();
    }
}

// A tap has to hit the cell, so a plane keeps low over it, and lower still where it waits to be picked up.
float BoardGameUnitScript::Altitude() const {
    return IsBench() ? 0.15F : 0.65F;
}

Task BoardGameUnitScript::_OnGroundEffectCor2() {
    constexpr float kLifeSeconds = 0.2F;
    constexpr float kGrowSeconds = 0.1F;
    constexpr float kFirstScale = 0.1F;
    constexpr float kLastScale = 1.5F;

    Log::Info("effect start");
    // Placed at a world position and not under the unit, so the squash does not distort it.
    const Ref<Object> ring = m_onGroundEffectPrefab->InstantiateAt(GetObject().WorldPosition());
    ring->DestroyAfter(kLifeSeconds);
    co_await UnitTween(kGrowSeconds, [=](float progress) {
        // The ring has a timer of its own and may be gone before the tween is done.
        if (!ring) return false;
        ring->SetLocalScale(Lerp(kFirstScale, kLastScale, progress));
        // Halfway the ring has a scale of 0.8 and is half transparent.
        ring->Get<SpriteRenderer>()->SetColor(kBlack.WithAlpha(1 - progress));
        return true;
    });
}

// Shows the flash alone; BoardSkillEffectWindow adds the effect to the status list before it calls
// this.
void BoardGameUnitScript::BeginUpStatusEffect() const {
    m_skillFlashPrefab->InstantiateAt(GetBodyPosition())->DestroyAfter(kExplosionSeconds);
}

void BoardGameUnitScript::Explode(Vec3 point) const {
    m_deadExplodeParticlePrefab->InstantiateAt(point)->DestroyAfter(kExplosionSeconds);
}

}  // namespace hexfront
