/*
 * Works out what a unit's numbers are worth at this moment of a battle. The stored stats stay as
 * built: skills and timed effects add up to one percentage of them, and wear is subtracted
 * afterwards. Timed effects end only through the ageing call, while applied skills stay listed
 * until a snapshot copy leaves them out.
 */
#include "data/UnitStatus.h"

#include <algorithm>

#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"

namespace hexfront {

// Wear and the target mark stay in the copy.
UnitStatus UnitStatus::CopyData() const {
    UnitStatus copy = *this;
    copy.IsSpecialSkillLock = false;
    copy.statusEffectList.clear();
    copy.EffectSkillList.clear();
    copy.AttackCount = copy.MoveCount = copy.DamageCount = 0;
    copy.TimeCount = 0;
    return copy;
}

int UnitStatus::GetDef() const {
    return std::max(0, CalcEffectSkillValue(Def, "def") - m_downDef);
}

int UnitStatus::GetAgi() const {
    // Without a battle nobody is waiting, so an ally with exactly 0 fuel keeps its agility; below
    // 0 it loses it in any case.
    const bool isWaitingForBattle = s_battle && !s_battle->IsGameMode();
    const bool isOutOfFuel = Fuel < 0 || (Fuel == 0 && isWaitingForBattle);
    return IsAlly && isOutOfFuel ? 0 : CalcEffectSkillValue(Agi, "agi") - m_downAgi;
}

// Percentages add up before they are applied once: a base of 200 with 10 from timed effects and 15
// from a skill gives 125 per cent, so 250.
int UnitStatus::CalcEffectSkillValue(int baseValue, std::string_view paramName) const {
    int percent = 100;
    if (paramName == "atk") percent += TimedPercent(&UnitStatusEffect::AtkRate);
    if (paramName == "def") percent += TimedPercent(&UnitStatusEffect::DefRate);
    if (paramName == "agi") percent += TimedPercent(&UnitStatusEffect::AgiRate);
    for (const EffectSkill& effect : EffectSkillList) {
        const SkillRow* skill = LocalDBAccesser::GetInstance()->GetSkillParam(effect.SkillId);
        if (skill == nullptr) continue;
        for (int i = 0; i < std::ssize(skill->ParamTargets); ++i) {
            if (*ElementAt(skill->ParamTargets, i) == paramName) {
                // Each matching entry counts, so a skill applied twice adds twice, unlike timed
                // effects.
                percent = SaturatingAdd(percent, ValueAt(skill->ParamValues, i));
            }
        }
    }
    return PercentOf(baseValue, std::max(0, percent));
}

void UnitStatus::AddSkillEffect(SkillPerformer& unit, const std::string& skillName) {
    unit.PlaySkillEffect();
    unit.AddSerif(skillName);
}

// An unknown skill id changes and shows nothing.
void UnitStatus::AddSkillEffect(SkillPerformer& unit, int skillId, int useUnitId, int level) {
    const SkillRow* skill = LocalDBAccesser::GetInstance()->GetSkillParam(skillId);
    if (skill == nullptr) return;
    unit.BeginSkillEffect(*skill);
    AddSkillEffect(unit, skill->SkillName);
    EffectSkillList.push_back({.SkillId = skillId, .SkillLevel = level, .UseUnitId = useUnitId});
}

void UnitStatus::HealPerRate(int v) {
    const float healed = static_cast<float>(SaturatingMultiply(v, MaxVital)) / 100;
    // With 100 of 250 health, 15 per cent adds 37.5, and the sum is cut to 137.
    Vital = std::min(Truncate(healed + static_cast<float>(Vital)), MaxVital);
}

void UnitStatus::DownAgi() {
    constexpr int kAgilityLost = 20;
    m_downAgi = SaturatingAdd(m_downAgi, kAgilityLost);
}

void UnitStatus::DownDef(int atk) {
    constexpr int kAttackPerDefenceLost = 10;
    // Whole division: an attack of 95 takes 9, and one below 10 takes nothing.
    m_downDef = SaturatingAdd(m_downDef, atk / kAttackPerDefenceLost);
}

void UnitStatus::AgeEffects(float seconds) {
    for (UnitStatusEffect& effect : statusEffectList) effect.RemainTime -= seconds;
    std::erase_if(statusEffectList, [](const UnitStatusEffect& effect) { return effect.RemainTime <= 0; });
}

// Raises of 30 and 20 with cuts of -10 and -25 give 30 - 25 = 5. Without effects the result is 0.
int UnitStatus::TimedPercent(int UnitStatusEffect::*rate) const {
    int raise = 0;
    int cut = 0;
    for (const UnitStatusEffect& effect : statusEffectList) {
        raise = std::max(raise, effect.*rate);
        cut = std::min(cut, effect.*rate);
    }
    return raise + cut;
}

float UnitStatus::SpeedUnder(int UnitStatusEffect::*rate) const {
    // A cut of 100 per cent or more stops the unit instead of giving a negative speed.
    return std::max(0.F, 1 + static_cast<float>(TimedPercent(rate)) / 100);
}

bool UnitStatus::IsHate() const {
    return std::ranges::any_of(statusEffectList, &UnitStatusEffect::IsHate);
}

bool UnitStatus::IsDontMove() const {
    return std::ranges::any_of(statusEffectList, &UnitStatusEffect::IsDontMove);
}

bool UnitStatus::IsStealth() const {
    return std::ranges::any_of(statusEffectList, &UnitStatusEffect::IsStealth);
}

}  // namespace hexfront
