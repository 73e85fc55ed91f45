/*
 * Reads a unit's level and progress off the shared level curve, and fills in the texts of her
 * skills. Both text getters go through one lookup, which yields an empty record for an unknown
 * unit or slot.
 */
#include "data/StatusUtil.h"

#include <array>

#include <fmt/core.h>

#include "data/LevelCurve.h"
#include "data/LocalDBAccesser.h"
#include "player/UnitData.h"

namespace hexfront {
namespace {

level_curve::Progress Climb(int exp) {
    // Level 1 takes no step, so the cap of 50 is reached after 49.
    return level_curve::Climb(exp, StatusUtil::limitLevel - 1);
}

/// One of a unit's skills at one level.
struct SkillText {
    // Only views: the text belongs to the table row, so the getters return copies.
    std::string_view name;
    std::string_view pattern;
    float seconds = 0;
    std::array<int, 3> values{};
};

SkillText FindSkill(int unitId, int slot, int level) {
    const UnitRow* row = LocalDBAccesser::GetInstance()->GetUnitParam(unitId);
    if (row == nullptr) return {};
    const auto at = [level](const auto& perLevel) { return ValueAt(perLevel, level); };
    switch (slot) {
        case skill_slot::kMain:
            return {row->SkillName,
                    row->SkillDescript,
                    at(row->SkillT),
                    {at(row->SkillValue1), at(row->SkillValue2), at(row->SkillValue3)}};
        case skill_slot::kNormal:
            return {row->NormalSkillName,
                    row->NormalSkillDescript,
                    at(row->NormalSkillT),
                    {at(row->NormalSkillValue1), at(row->NormalSkillValue2)}};
        case skill_slot::kSub:
            return {row->SubSkillName, row->SubSkillDescript, at(row->SubSkillT), {at(row->SubSkillV1)}};
        default: return {};
    }
}

}  // namespace

int StatusUtil::CalcLevel(int exp) {
    return Climb(exp).steps + 1;
}

int StatusUtil::CalcLevel(const UnitData& data) {
    return CalcLevel(data.exp);
}

int StatusUtil::CalcHasExp(int exp) {
    // At the cap any surplus experience is hidden, so the result is 0.
    return exp < GetMaxExp() ? Climb(exp).rest : 0;
}

int StatusUtil::CalcNeedExp(int exp) {
    return Climb(exp).cost;
}

int StatusUtil::CalcNeedExpForLevel(int v) {
    // Reaching level 3 takes two steps. Levels below 1 count as level 1.
    return level_curve::Total(std::max(v, 1) - 1);
}

int StatusUtil::CalcNextExp(int v) {
    return level_curve::Cost(std::max(v, 1) - 1);
}

std::string StatusUtil::GetSkillName(int id, int i) {
    // The level picks only the numbers, so 0 serves for the name.
    return std::string(FindSkill(id, i, 0).name);
}

std::string StatusUtil::GetSkillDescript(int id, int i, int level) {
    const SkillText skill = FindSkill(id, i, level);
    // The format drops trailing zeros: 2.5 gives "2.5s" and 3 gives "3s".
    std::string text = ReplaceAll(skill.pattern, "<T>", fmt::format("{:.7g}s", skill.seconds));
    for (std::size_t n = 0; n < skill.values.size(); ++n) {
        // Placeholders count from 1, and values that the slot does not fill are written as 0.
        text = ReplaceAll(text, fmt::format("<V{}>", n + 1), std::to_string(skill.values[n]));
    }
    return text;
}

}  // namespace hexfront
