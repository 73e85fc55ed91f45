/*
 * Keeps track of which board skills a unit has used. The unit's row lists skill ids and its status
 * holds their state at the same index, so each lookup turns an id into a slot first.
 */
#include <algorithm>

#include "battle/flow/BoardGameManager.h"
#include "battle/unit/BoardGameUnitScript.h"
#include "data/Bounded.h"
#include "data/tables/Entity_UnitParam.h"

namespace hexfront {
namespace {

/// Which of a status's skills stands for the board skill, or -1.
int SlotOf(const UnitRow* row, int skillId) {
    if (row == nullptr) return -1;
    const auto found = std::ranges::find(row->Skills, skillId);
    return found != row->Skills.end() ? static_cast<int>(found - row->Skills.begin()) : -1;
}

}  // namespace

bool BoardGameUnitScript::IsSkillUsed(int skillId) const {
    // A skill the unit does not have counts as used, so it is refused, while MarkSkillUsed ignores
    // such an id.
    const Skill* skill = ElementAt(m_status.Skills, SlotOf(GetUnitRow(), skillId));
    return skill == nullptr || skill->IsUsed;
}

void BoardGameUnitScript::MarkSkillUsed(int skillId) {
    if (Skill* skill = ElementAt(m_status.Skills, SlotOf(GetUnitRow(), skillId))) skill->IsUsed = true;
}

void BoardGameUnitScript::Reflesh() {
    for (Skill& skill : m_status.Skills) skill.IsUsed = false;
    m_status.ResetTurn();
}

void BoardGameUnitScript::BeginSkillEffect(const SkillRow& skill) {
    BoardGameManager::GetInstance()->BeginSkillEffect(this, skill);
}

}  // namespace hexfront
