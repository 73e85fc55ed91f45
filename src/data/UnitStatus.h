#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/BattleLink.h"
#include "data/Ids.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace hexfront {

struct EnemyRow;
struct UnitData;

/// Where a part of a stat comes from.
enum class StatusBonusType { Base, Level, Skill, SkillPanel, FriendShip, BreakThrough, Final, Count };

/// The stats. Those before `Count` are the ones that the status screen breaks down.
enum class StatusParamType {
    Vital,
    Atk,
    Def,
    Agi,
    FuelCost,
    BulletCost,
    Count,
    Reload,
    IgnoreArmore,
    Count2
};

/// A timed buff or debuff. Each rate is the per cent by which it raises something, or below 0 cuts it.
struct UnitStatusEffect {
    float RemainTime = 0;
    int MoveSpeedRate = 0;
    int AtkRate = 0;
    int DefRate = 0;
    int AgiRate = 0;
    int ReloadRate = 0;
    bool IsDontMove = false;
    bool IsStealth = false;
    bool IsHate = false;
    bool isTotugeki = false;
};

/// One of a unit's three skills during a battle.
struct Skill {
    bool IsUsed = false;
    int Level = 0;
};

/// A board skill that has been applied to a unit.
struct EffectSkill {
    int SkillId = 0;
    int SkillLevel = 0;
    int UseUnitId = 0;
};

/// One unit's battle numbers and battle state. Nothing in it is ever stored.
class UnitStatus {
public:
    /// Fills a new status from an owned unit, or from an enemy's row (UnitStatusBuild.cpp).
    void SetData(const UnitData& unitData, int unitId);
    void SetData(const EnemyRow& unitParam, int level);
    void _CalcPowerScore();

    /// A copy for a wave's snapshot: without effects, counters and the skill lock, and with the very same
    /// guns.
    UnitStatus CopyData() const;
    /// A copy with everything.
    UnitStatus Clone() const { return *this; }

    /// What one source gives to one stat of an ally.
    float GetParam(StatusBonusType paramBonusType, StatusParamType paramType) const {
        return paramArray.at(static_cast<std::size_t>(paramBonusType))
            .at(static_cast<std::size_t>(paramType));
    }

    /// With the applied skills, the timed effects and the wear of the fight. Only agility can fall below 0.
    int GetAtk() const { return CalcEffectSkillValue(Atk, "atk"); }
    int GetDef() const;
    int GetAgi() const;
    int CalcEffectSkillValue(int baseValue, std::string_view paramName) const;

    int GetDefaultAtk() const { return Atk; }
    int GetDefaultDef() const { return Def; }
    int DefaultAgi() const { return Agi; }
    float GetReload() const { return ReloadTime; }
    int GetIgnoreArmor() const { return IgnoreArmor; }

    /// Only shows a skill on the unit.
    static void AddSkillEffect(SkillPerformer& unit, const std::string& skillName);
    /// Applies and shows the board skill `skillId` of the unit `useUnitId`.
    void AddSkillEffect(SkillPerformer& unit, int skillId, int useUnitId, int level);

    /// Heals `v` per cent of the full health.
    void HealPerRate(int v);

    void DownAgi();
    void DownDef(int atk);
    void ResetAgi() { m_downAgi = 0; }
    void ResetTurn() { m_downAgi = m_downDef = 0; }

    bool IsDead() const { return Vital <= 0; }
    bool IsBoss() const { return m_isBoss; }
    bool IsIgnoreCollisoinCannon() const { return m_isIgnoreCollisionCannon; }

    /// Counts the timed effects down, and drops those whose time is up.
    void AgeEffects(float seconds);
    /// How fast it loads and moves under the timed effects, where 1 is as usual.
    float GetReloadSpeed() const { return SpeedUnder(&UnitStatusEffect::ReloadRate); }
    float GetMoveSpeed() const { return SpeedUnder(&UnitStatusEffect::MoveSpeedRate); }

    /// Whether any timed effect has the flag.
    bool IsHate() const;
    bool IsDontMove() const;
    bool IsStealth() const;

    /// The mark that a targeting skill leaves.
    bool IsTarget() const { return m_isHate; }
    void SetTarget() { m_isHate = true; }

    /// The battle's controller sets it as it wakes: `UnitStatus::s_battle = {this, GetLifetime()}`.
    static inline Ref<const BattlePhase> s_battle;

    // Who it is.
    int id = 0;       ///< Of the unit or of the enemy.
    int UnitId = -1;  ///< The same for an ally, and -1 for anything else.
    std::string DataName;
    int SkinIndex = 0;
    bool IsAlly = false;
    bool m_isBoss = false;
    bool isChild = false;              ///< A boss's limb.
    int childVector = 0;               ///< The limb's direction from its boss.
    bool IsObject = false;             ///< An obstacle.
    bool isThroughAllyBullet = false;  ///< One that the allies shoot through.

    // Its numbers.
    int MaxVital = 0;
    int Atk = 2;
    int Def = 0;
    int Agi = 0;
    int Fuel = 100;  ///< What a sortie costs with every bonus, and what skills compare their cost with.
    int MaxFuel = 100;
    int BulletCost = 0;
    int IgnoreArmor = 0;   ///< Per cent.
    float ReloadTime = 1;  ///< In seconds, for each gun.
    int PowerScore = 0;
    int MaxSp = 100;
    bool m_isIgnoreCollisionCannon = false;
    /// By `StatusBonusType`, then by `StatusParamType`.
    std::array<std::array<float, static_cast<std::size_t>(StatusParamType::Count2)>,
               static_cast<std::size_t>(StatusBonusType::Count)>
        paramArray{};

    // One entry for each gun. Every copy of a status shares them.
    std::span<float> CoolTimes;
    std::span<float> Calibars;
    std::span<int> AmmoRemain;
    std::span<int> AmmoMax;

    // How the battle stands for it.
    Vec2i pos{-100, -100};
    int Vital = 0;
    float Sp = 0;
    std::array<Skill, skill_slot::kCount> Skills{};
    bool IsSpecialSkillLock = false;  ///< Its main skill is running.
    std::vector<UnitStatusEffect> statusEffectList;
    std::vector<EffectSkill> EffectSkillList;
    bool m_isHate = false;
    int m_downAgi = 0;
    int m_downDef = 0;

    // What its trigger skills count.
    int AttackCount = 0;
    float TimeCount = 0;
    int MoveCount = 0;
    int DamageCount = 0;

private:
    struct Guns;

    void Arm(std::vector<float> calibres, std::vector<int> shells);
    /// The strongest raise and the strongest cut together, so that a skill used twice does not stack.
    int TimedPercent(int UnitStatusEffect::*rate) const;
    float SpeedUnder(int UnitStatusEffect::*rate) const;

    std::shared_ptr<Guns> m_guns;
};

}  // namespace hexfront
