#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/unit/MoveRules.h"
#include "data/UnitStatus.h"
#include "data/UnitType.h"
#include "engine/Prelude.h"
#include "engine/world/SpriteRenderer.h"

namespace hexfront {

class ParticleSystem;
class SDAnimScript;
class UnitUIScript;
struct UnitRow;

enum class AnimType { None = -1, Idle, Fire, Move, Count };

/// One piece on the board: an ally, an enemy, a boss's limb or an obstacle. Once the fight is on it aims,
/// fires and moves by itself, on the battle's time.
class BoardGameUnitScript : public Component, public SkillPerformer {
public:
    using Unit = Ref<BoardGameUnitScript>;
    using Units = std::vector<Unit>;

    /// The numbers of a main skill at the unit's level. Each vehicle has its own use for the three values.
    struct MainSkillParam {
        int time = 0;
        int p1 = 0;
        int p2 = 0;
        int p3 = 0;
    };

    static void Describe(Fields<BoardGameUnitScript>& fields);

    // ---- What it is and where it stands (BoardGameUnitScript.cpp)

    /// Takes its class and its look from the status. Call it once, on a unit that is shown.
    void SetStatus(UnitStatus status);
    UnitStatus& GetStatus() { return m_status; }
    const UnitStatus& GetStatus() const { return m_status; }

    /// Null for anything but an ally.
    const UnitRow* GetUnitRow() const;
    UnitType GetUnitType() const { return m_unitType; }
    bool IsFlying() const { return IsPlane(m_unitType); }
    bool isAlly() const { return m_status.IsAlly; }
    bool isObject() const { return m_status.IsObject; }
    bool IsDead() const { return m_status.IsDead(); }
    int CalcScore() const { return m_status.PowerScore; }

    /// During a hop, still the cell that it is leaving.
    Vec2i GetPos() const { return m_status.pos; }
    bool IsBench() const { return m_status.pos.x < 0 || m_status.pos.y < 0; }
    /// Puts it on a cell, which it then holds, or on a bench slot.
    void SetPos(Vec2i cell);
    void SetBenchPos(int slot, Vec3 position);
    void FixPos() { SetPos(GetPos()); }

    /// A boss's limbs.
    const Units& GetChilds() const { return m_childList; }
    void AddChild(Unit child) { m_childList.push_back(child); }

    /// The unit's own time, which also stands still while it is frozen.
    float DeltaTime() const;
    Task _WaitForSeconds(float seconds) const;
    void Freeze(bool isFrozen) { m_isFreeze = isFrozen; }

    /// These two only empty its health. The roster then runs its death.
    void Destroy() { m_status.Vital = 0; }
    void Dead() { Destroy(); }
    void OnDead();
    /// Ends all that it is doing, and takes its bar and its shells away.
    void Remove();

    // ---- Its look (BoardGameUnitLook.cpp)

    /// Whether such a unit is a jointed figure. The machines and the player's own units are drawn from
    /// frames.
    static bool IsFigure(const UnitStatus& status);

    void Show();
    void Hide();
    /// Takes its bar away for good. A boss's limb never has one.
    void HideStatus();
    void AddSerif(const std::string& text) override;
    void ChangeAnim(AnimType type);
    /// Drops it onto the place where it stands. A plane flies in from the side instead.
    void FallChara();

    /// All that is drawn of it, shadow included, whether frames or a figure. It rests at the unit's origin,
    /// and is there for an entrance to move.
    Object& GetLook() const { return *m_look; }
    /// Where in the world its body's foot is: above the shadow for a plane.
    Vec3 GetBodyPosition() const { return m_base->WorldPosition(); }
    Ref<SpriteRenderer> GetUnitSpriteRendrer() const { return m_sprite; }

    // ---- Guns and damage (BoardGameUnitFire.cpp)

    /// One shot, at its own target or at the given one, with `fireRate` per cent of its attack. Artillery
    /// ignores the rate, and a bomber the order.
    void Fire(int fireRate);
    void Fire(Unit targetEnemy, int fireRate);
    /// A direct shot, whatever its class.
    Task _CannonCor(Unit targetEnemy, int fireRate);
    /// A straight shot that nothing stops, without a flash and on the move.
    Task _FireCor(Vec2i targetPos, bool isSE, int fireRate);

    /// Damages an opponent or an obstacle on the cell, and answers whoever is there. `isHit` cannot be
    /// evaded.
    Unit CheckAttack(Vec2i pos, int atk, Unit attacker, bool isHit) const;
    void CheckAreaAttack(Vec2i pos, int atk, Unit attacker) const { CheckAttack(pos, atk, attacker, false); }
    void Damage(int atk, Unit attacker, bool isHit);

    // ---- Movement (BoardGameUnitMove.cpp)

    void BeginAI();
    /// A hop under way still lands, and its cell counts as the unit's at once.
    void StopAI();
    /// The facing of a plane or an enemy, in sectors (see `FacingSector`).
    float GetDirection() const { return m_directionIndex; }

    // ---- Skills (battle/skills/)

    /// Whoever fights on the board, in the roster's order: no bench, no limbs and no obstacles.
    static Units GetEnemyList(Unit unitData);
    static Units GetAllyList(Unit unitData);
    static Units GetAllyIgnoreMineList(Unit unitData);
    static Units GetObjList();

    void UseSpecialSkill() { Run(SpecialSkill()); }
    MainSkillParam GetSkillParam() const;
    void AddStatusEffect(const UnitStatusEffect& effect) { m_status.statusEffectList.push_back(effect); }

    /// A board skill that is not the unit's counts as used.
    bool IsSkillUsed(int skillId) const;
    void MarkSkillUsed(int skillId);
    /// Between waves: its board skills return, and its worn armour and evasion recover.
    void Reflesh();

    void BeginSkillEffect(const SkillRow& skill) override;
    void PlaySkillEffect() override { Run(_OnGroundEffectCor2()); }
    void BeginUpStatusEffect() const;
    void BeginDownStatusEffect() const { BeginUpStatusEffect(); }
    void Explode(Vec3 point) const;

    /// The roster's name for it. A new ally replaces those that have hers.
    int id = 0;
    bool isDestroy = false;

private:
    /// A shell on its way.
    struct Shot {
        Vec2i cell;
        int length;
        Vec3 start;
        Vec3 goal;
        Ref<Object> shell;
    };

    /// Every effect of a shot is gone by then, whatever its template says.
    static constexpr float kExplosionSeconds = 2;

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override { Remove(); }

    /// Moves the object, and the limbs with it.
    void Place(Vec2 point);
    Task _DeadCor();

    /// Calls `apply` as a `Tween` does, on the unit's time.
    template <class Apply>
    Task UnitTween(float seconds, Apply apply) const {
        return Tween(seconds, std::move(apply), [this] { return DeltaTime(); });
    }

    void DressAsObstacle();
    void DressAsFighter();
    /// Turns it toward what lies that far to its right.
    void Face(float rightward);
    void _SetHeadIndex(const BoardGameUnitScript& target);
    void UpdateHitFlash();
    Task AnimCor();
    Task EnemyAnimCor();
    Task _FallCor2();
    Task _BoundCor2();
    Task _FallCor3();
    Task IdlePlaneCor();
    float Altitude() const;
    Task _OnGroundEffectCor2();

    void _UpdateFire();
    void FireGun(Unit target);
    void Aim(Vec2i target);
    Task _IndirectFireCor(Unit targetEnemy);
    bool IsStoppedBy(Vec2i cell) const;
    Shot Launch(Vec2i cell);
    void Flash(const Shot& shot, Vec3 offset) const;
    Task Jump(Shot shot) const;
    Task Jump2(Shot shot) const;
    /// Resolves the impact, and answers the mark that it leaves on the ground.
    Ref<Object> Land(const Shot& shot, int fireRate, bool isHit, const Template& explosion);
    int RollDamage(int atk, Unit attacker) const;

    Task _UnitAICor();
    Task _MoveCor();
    Task MoveingCor(Vec2 beginPos, Vec2 goalPos);
    Vec2i SimulateAIPos();
    void _StackOldPos(Vec2i cell);
    void Lift(float height) const;
    /// From here on the cell that it has claimed, if any, is its position.
    void EndHop();
    /// Slides it from where a hop was cut short onto its cell.
    Task SettleCor();

    void _CheckBegin();
    void _CheckAttackCount();
    int _CheckAttackCount(Unit target);
    int _CheckAttackTrigger(Unit target);
    void _CheckOnDamage(Unit attacker);
    void _CheckOnAvoid(Unit attacker);
    void _CheckOnMoveCount();
    Task SpecialSkill();

    TemplatePtr m_bulletPrefab;
    TemplatePtr m_cannonPrefab;
    TemplateOf<SpriteRenderer> m_onGroundEffectPrefab;
    TemplateOf<ParticleSystem> m_particlePrefab;
    TemplatePtr m_explodeParticlePrefab;
    TemplatePtr m_deadExplodeParticlePrefab;
    TemplatePtr m_spgExplodeParticlePrefab;
    TemplatePtr m_spgExplodeParticePrefab;
    TemplatePtr m_groundHitEffectPrefab;
    TemplatePtr m_skillFlashPrefab;
    TemplateOf<InTree<SDAnimScript>> m_figurePrefab;
    Ref<Object> m_look;
    Ref<Object> m_shadowObj;
    /// What leaves the ground and turns about, while the shadow stays.
    Ref<Object> m_base;
    Ref<SpriteRenderer> m_sprite;
    Ref<SpriteRenderer> m_headSprite;

    UnitStatus m_status;
    UnitType m_unitType = UnitType::None;
    Units m_childList;
    bool m_isFreeze = false;

    bool m_isShow = false;
    bool m_isStatusHidden = false;
    Ref<UnitUIScript> m_statusObj;
    /// Empty for a unit that is drawn from frames.
    Ref<SDAnimScript> m_sd;
    std::vector<SpritePtr> m_sprites;
    std::vector<SpritePtr> m_headSprites;
    int m_animIndex = 0;
    int m_headIndex = 0;
    /// What is left of the hit flash.
    float m_damageTime = 0;
    /// The drop-in, and after it a plane's hover.
    TaskHandle m_fallCor;

    std::vector<Ref<Object>> m_shells;
    /// It stands still while a shell of its own is in the air.
    bool m_isMoveStop = false;

    TaskHandle m_aiCor;
    TaskHandle m_settleCor;
    /// The cell that it has claimed and not reached yet.
    std::optional<Vec2i> m_nextPos;
    float m_directionIndex = 0;
    /// The cells from which its last steps began.
    std::array<Vec2i, 4> m_oldPosArray{Vec2i(-1), Vec2i(-1), Vec2i(-1), Vec2i(-1)};
    std::size_t m_oldPosIndex = 0;
};

}  // namespace hexfront
