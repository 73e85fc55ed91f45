// The normal skill and the sub skill, which go off by themselves. A unit's row names the event and gives the
// numbers, and the tables here say what comes of it.

#include <algorithm>
#include <optional>
#include <span>

#include "battle/skills/Receivers.h"
#include "battle/unit/FireRules.h"
#include "data/Bounded.h"
#include "data/UnitName.h"
#include "data/tables/Entity_UnitParam.h"

namespace hexfront {
namespace {

using Unit = BoardGameUnitScript::Unit;
using enum Receivers;
using enum UnitName;

/// Stands for the skill's value in the tables.
constexpr int V = 1;

// One row of a trigger table: whose skill it is, who receives the effect, and its shape. The rates
// hold V, -V or 0 and are scaled in TriggerSkill::Give; the flags are used as they stand.
struct Case {
    UnitName unit;
    Receivers receivers;
    UnitStatusEffect effect;
};

// clang-format off
constexpr Case kOnAttack[]{
    {hetzer,           Self,        {.DefRate = V}},
    {chito,            Self,        {.AtkRate = V}},
    {tog2,             OtherAllies, {.AtkRate = V}},
    {m3lee,            OtherAllies, {.AtkRate = V}},
    {tiger1,           OtherAllies, {.AtkRate = V, .AgiRate = V}},
    {tiger2,           Self,        {.DefRate = V, .IsHate = true}},
    {centurionmk1,     OtherAllies, {.DefRate = V}},
    {m2a4,             OtherAllies, {.AtkRate = V}},
    {m2midium,         OtherAllies, {.DefRate = V}},
    {m3stuart,         OtherAllies, {.AgiRate = V, .IsHate = true}},
    {t3476ural,        OtherAllies, {.IsHate = true}},
};

/// Those that give nobody anything put the value into the shot instead.
constexpr Case kOnAttackTarget[]{
    {pz1c,             Other,       {.ReloadRate = -V, .IsDontMove = true}},
    {tigerp,           Other,       {.DefRate = -V, .IsDontMove = true}},
    {su152,            Other,       {.DefRate = -V}},
    {su100,            Nobody,      {}},
    {bison,            Nobody,      {}},
    {su26,             Nobody,      {}},
    {m10wolverine,     Nobody,      {}},
};

// The maus also reacts to damage but has no row here, as its answer is a shot fired in
// _CheckOnDamage.
constexpr Case kOnDamage[]{
    {is3,              Other,       {.ReloadRate = -V}},
};

// The lekpzm41 is absent because it fires instead, in _CheckOnMoveCount.
constexpr Case kOnMove[]{
    {m24chaffee,       Self,        {.AgiRate = V}},
    {ru251,            Self,        {.AgiRate = V}},
    {xm551sheridan,    Self,        {.AtkRate = V}},
    {m41walkerbulldog, Enemies,     {.DefRate = -V}},
    {vk1602leopard,    Allies,      {.AtkRate = V}},
    {vk3002m,          Self,        {.ReloadRate = V}},
};

constexpr Case kOnBegin[]{
    {m41walkerbulldog, Enemies,     {.DefRate = -V}},
    {is3,              Enemies,     {.ReloadRate = -V, .IsDontMove = true}},
    {vk3002m,          OtherAllies, {.MoveSpeedRate = V}},
    {tiger1,           OtherAllies, {.AtkRate = V, .DefRate = V, .AgiRate = V}},
    {maus,             Self,        {.DefRate = V, .IsHate = true}},
    {centurionmk1,     OtherAllies, {.AtkRate = V, .DefRate = V}},
    {m2a4,             Self,        {.AtkRate = V}},
    {m2midium,         Self,        {.DefRate = V}},
    {m3stuart,         Self,        {.AgiRate = V}},
};

constexpr Case kOnAvoid[]{
    {pz1c,             Other,       {.DefRate = -V}},
};
// clang-format on

/// A skill of one unit, at her level.
struct TriggerSkill {
    Unit unit;
    // Refers to the string in the unit's row, so a TriggerSkill must not outlive that row. The
    // checks below use it within a single call.
    const std::string& name;
    float seconds;
    int value;
    /// How many events it waits for.
    int period = 0;

    bool IsOf(UnitName owner) const { return unit->GetStatus().UnitId == ToUnitId(owner); }

    const Case* FindIn(std::span<const Case> cases) const {
        // A unit has at most one row in each table, so the first match is the only one. The
        // pointer leads into a constant table and stays valid.
        const auto found = std::ranges::find_if(cases, [this](const Case& each) { return IsOf(each.unit); });
        return found != cases.end() ? &*found : nullptr;
    }

    /// Whether enough events have been counted, in which case the count begins again.
    bool IsDue(int& count) const {
        // With a period of 3, counts 1 and 2 answer false; 3 answers true and puts the count back
        // to 0. A period of 0 is due at every event.
        if (count < period) return false;
        count = 0;
        return true;
    }

    void Show() const { UnitStatus::AddSkillEffect(*unit, name); }

    void Give(std::span<const Case> cases, Unit other = nullptr) const {
        const Case* found = FindIn(cases);
        if (found == nullptr) return;
        // A copy, since the tables are constant and the time and rates differ by unit and level.
        UnitStatusEffect effect = found->effect;
        effect.RemainTime = seconds;
        // Multiplying keeps the sign and leaves unused rates at 0: with a value of 15, V becomes
        // 15 and -V becomes -15.
        for (int* rate :
             {&effect.MoveSpeedRate, &effect.AtkRate, &effect.DefRate, &effect.AgiRate, &effect.ReloadRate}) {
            *rate *= value;
        }
        GiveEffect(unit, found->receivers, effect, other);
    }
};

/// Both skills grow with the sub skill's level.
int LevelOf(Unit unit) {
    return unit->GetStatus().Skills[skill_slot::kSub].Level;
}

/// These two answer the skill if the unit is an ally and this is its trigger.
std::optional<TriggerSkill> NormalSkill(Unit unit, std::string_view trigger) {
    const UnitRow* row = unit->GetUnitRow();
    if (row == nullptr || row->NormalSkillTrigger != trigger) return std::nullopt;
    const int level = LevelOf(unit);
    // The order matters: the second value of the row is the strength, and the first is the number
    // of events to wait for.
    return TriggerSkill{unit, row->NormalSkillName, ValueAt(row->NormalSkillT, level),
                        ValueAt(row->NormalSkillValue2, level), ValueAt(row->NormalSkillValue1, level)};
}

std::optional<TriggerSkill> SubSkill(Unit unit, std::string_view trigger) {
    const UnitRow* row = unit->GetUnitRow();
    if (row == nullptr || row->SubSkillTrigger != trigger) return std::nullopt;
    const int level = LevelOf(unit);
    // The period stays 0, as sub skills go off at every event and are not counted.
    return TriggerSkill{unit, row->SubSkillName, ValueAt(row->SubSkillT, level),
                        ValueAt(row->SubSkillV1, level)};
}

}  // namespace

void BoardGameUnitScript::_CheckBegin() {
    const auto skill = SubSkill(this, "begin");
    if (!skill) return;
    skill->Show();
    // A unit that has this trigger but no row in the table shows the skill's name and receives
    // nothing.
    skill->Give(kOnBegin);
}

void BoardGameUnitScript::_CheckAttackCount() {
    const auto skill = NormalSkill(this, "attack");
    // The count is only tested and reset here, not raised. Both overloads share it, but a row
    // names a single normal trigger, so just one of them can act for a given unit.
    if (!skill || !skill->IsDue(m_status.AttackCount)) return;
    skill->Show();
    skill->Give(kOnAttack);
}

// Answers the fire rate for the shot at this target: the plain rate, or the plain rate plus the
// skill's value for the units listed with Nobody.
int BoardGameUnitScript::_CheckAttackCount(Unit target) {
    const auto skill = NormalSkill(this, "attacktarget");
    const Case* found = skill && target ? skill->FindIn(kOnAttackTarget) : nullptr;
    // The table and the target are checked before IsDue, so a shot without a target does not use
    // up the count.
    if (found == nullptr || !skill->IsDue(m_status.AttackCount)) return kPlainFireRate;
    skill->Show();
    skill->Give(kOnAttackTarget, target);
    return kPlainFireRate + (found->receivers == Nobody ? skill->value : 0);
}

// Answers an addition to the fire rate, not a whole rate, so 0 means no bonus. It applies only
// against targets of type MT or HT, and no events are counted.
int BoardGameUnitScript::_CheckAttackTrigger(Unit target) {
    const auto skill = SubSkill(this, "attacktrigger");
    if (!skill || !target || !(skill->IsOf(su152) || skill->IsOf(chito))) return 0;
    return target->m_unitType == UnitType::MT || target->m_unitType == UnitType::HT ? skill->value : 0;
}

void BoardGameUnitScript::_CheckOnDamage(Unit attacker) {
    const auto skill = NormalSkill(this, "damage");
    // The count rises only for a unit with this trigger, because the first test ends the condition
    // otherwise. It begins again even if no attacker is known and nothing comes of it.
    if (!skill || !skill->IsDue(++m_status.DamageCount)) return;
    // This one needs no attacker, since the shot is not aimed at the unit that did the damage.
    if (skill->IsOf(maus)) {
        Fire(skill->value);
        skill->Show();
    } else if (attacker && skill->FindIn(kOnDamage) != nullptr) {
        skill->Give(kOnDamage, attacker);
        skill->Show();
    }
}

void BoardGameUnitScript::_CheckOnAvoid(Unit attacker) {
    const auto skill = SubSkill(this, "avoid");
    // Every avoided shot sets it off, provided the attacker is known, as the effect goes to that
    // unit.
    if (!skill || !attacker || skill->FindIn(kOnAvoid) == nullptr) return;
    skill->Show();
    skill->Give(kOnAvoid, attacker);
}

void BoardGameUnitScript::_CheckOnMoveCount() {
    const auto skill = NormalSkill(this, "move");
    if (!skill || !skill->IsDue(++m_status.MoveCount)) return;
    skill->Show();
    skill->Give(kOnMove);
    // Give has found no row for this unit and done nothing, so the shot is its whole skill.
    if (skill->IsOf(lekpzm41)) Fire(kPlainFireRate);
}

}  // namespace hexfront
