/*
 * Turns bonus and skill rows into the Japanese text shown for them, and counts a quest's waves.
 * Bonuses and skills share `StatsText`, which words each stat through the table it is handed. A
 * skill then gains its granted states, a lead-in for its trigger or target, and the text of the
 * skills it links to. Those links are looked up in `LocalDBAccesser`, so a chain ends early while
 * the skill table has not arrived.
 */
#include "data/Extension_Entity.h"

#include <array>
#include <span>

#include "data/Bounded.h"
#include "data/Ids.h"
#include "data/LocalDBAccesser.h"
#include "engine/core/Log.h"

namespace hexfront {
namespace {

/// How one entry of `ParamTargets` reads, given its percentage.
struct StatText {
    std::string_view target;
    std::string_view pattern;
};

// The cost pattern has its own minus sign, so a value of 10 reads "-10%"; the others print the
// value's sign, "+10%".
constexpr std::array kBreakThroughStats{
    StatText{"atk", "火力 {:+}%"}, StatText{"def", "装甲 {:+}%"},
    StatText{"agi", "回避 {:+}%"}, StatText{"reload", "装填 {:+}%"},
    StatText{"hp", "HP {:+}%"},    StatText{"cost", "出撃燃料、弾薬コスト -{}%"},
};

constexpr std::array kSkillStats{
    StatText{"atk", "ATK {:+}%"},         StatText{"def", "DEF {:+}%"},   StatText{"agi", "AGI {:+}%"},
    StatText{"reload", "装填速度 {:+}%"}, StatText{"hp", "HP {:+}%回復"},
};

struct StateText {
    bool SkillRow::*isGranted;
    std::string_view text;
};

constexpr std::array kStates{
    StateText{&SkillRow::isHate, "挑発を付与"},         StateText{&SkillRow::isStealth, "ステルスを付与"},
    StateText{&SkillRow::isTarget, "ターゲッティング"}, StateText{&SkillRow::cantAttack, "攻撃不可を付与"},
    StateText{&SkillRow::dontMove, "移動不可を付与"},
};

// By a skill's `Target`.
constexpr std::array<std::string_view, 5> kTargetWords{"自身", "指定の敵1体", "味方全体", "敵全体",
                                                       "指定座標"};

// Targets {"atk", "null", "hp"} with values {10, 0, 5} read "火力 +10%,HP +5%" in the bonus wording.
// "null" marks an unused place and is skipped before the comma is decided.
template <class Row>
std::string StatsText(const Row& row, std::span<const StatText> wording) {
    std::string text;
    bool isFirst = true;
    for (int i = 0; i < std::ssize(row.ParamTargets); ++i) {
        const std::string target = ValueAt(row.ParamTargets, i);
        if (target == "null") continue;
        if (!std::exchange(isFirst, false)) text += ",";
        const auto stat = std::ranges::find(wording, target, &StatText::target);
        if (stat == wording.end()) {
            Log::Error("invaild target {}", target);
        } else {
            // `fmt::runtime` puts off the pattern check until the call, so each pattern must suit
            // one number. A value list shorter than the targets reads as 0.
            text += fmt::format(fmt::runtime(stat->pattern), ValueAt(row.ParamValues, i));
        }
    }
    return text;
}

std::string EffectsText(const SkillRow& skill) {
    std::string text = StatsText(skill, kSkillStats);
    for (const StateText& state : kStates) {
        if (skill.*state.isGranted) text += state.text;
    }
    return text;
}

std::string TargetText(const SkillRow& skill) {
    const std::string country = skill.triggerCountry != "null" ? skill.triggerCountry + "所属の" : "";
    return country + std::string(ValueAt(kTargetWords, skill.Target));
}

// The two special triggers bring a complete opening, so target, country and passivity show only in
// the default case.
std::string LeadIn(const SkillRow& skill) {
    switch (skill.specialTrigger) {
        case special_trigger::kOnEvade: return "攻撃を回避する度、攻撃してきた相手の";
        case special_trigger::kWhenAlone: return "シミュレート開始時、場に出ている味方が自分だけの場合、";
        default: return (skill.IsPassive ? "常に" : "") + TargetText(skill) + "に";
    }
}

std::string SkillText(const SkillRow& skill, int linksLeft) {
    const std::string effects = EffectsText(skill);
    // The first of these four kinds that applies decides the whole sentence; stats, states and
    // linked skills are then left out.
    if (skill.fastAttack > 0) {
        return fmt::format("{}は{}%の火力で即時砲撃を行う。", TargetText(skill), skill.fastAttack);
    }
    if (skill.killUnit) return TargetText(skill) + "を破壊する(BOSS、ELITEには無効)";
    if (skill.supportFire > 0) return fmt::format("{}%の火力で支援砲撃を行う。", skill.supportFire);
    if (skill.criticalRezist > 0) return fmt::format("致命的な攻撃を{}回まで無力化", skill.criticalRezist);

    const SkillRow* next = LocalDBAccesser::GetInstance()->GetSkillParam(skill.connectSkillId);
    // `linksLeft` drops by one per link, so a start of 16 describes at most 17 skills, even when a
    // skill links to itself.
    if (next == nullptr || linksLeft == 0) return LeadIn(skill) + effects + "。";
    return LeadIn(skill) + effects + ", " + SkillText(*next, linksLeft - 1);
}

}  // namespace

std::string Extension_Entity::ToDescriptText(const BreakThroughBonusRow& param) {
    return StatsText(param, kBreakThroughStats);
}

std::string Extension_Entity::ToDescriptText(const SkillRow& param) {
    // A chain that loops must not take the stack with it.
    constexpr int kLongestChain = 16;
    return SkillText(param, kLongestChain);
}

// Empty places may lie between waves: {"a", "", "b"} counts 2.
int Extension_Entity::GetWaveCount(const QuestRow& p) {
    return static_cast<int>(
        std::ranges::count_if(p.Waves, [](const std::string& wave) { return !wave.empty(); }));
}

}  // namespace hexfront
