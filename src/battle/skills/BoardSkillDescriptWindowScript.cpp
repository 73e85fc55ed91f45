/*
 * Shows a skill's name, cost and text, and decides whether its button may be pressed. The refusals
 * serve twice: as the warning on screen and, when empty, as the permission to use the skill.
 */
#include "battle/skills/BoardSkillDescriptWindowScript.h"

#include "battle/unit/BoardGameUnitScript.h"
#include "data/Extension_Entity.h"
#include "data/tables/Entity_Skill.h"

namespace hexfront {
namespace {

/// A line for each reason why the unit cannot use the skill now.
std::string RefusalsOf(const BoardGameUnitScript& unit, const SkillRow& skill) {
    std::string lines;
    // Being on the bench hides the note that the skill is used, while lack of fuel is added to
    // either, so there are two lines at most.
    if (unit.isAlly() && unit.IsBench()) {
        lines = "・控えにいる状態では使用できません。\n";
    } else if (unit.isAlly() && unit.IsSkillUsed(skill.id)) {
        lines = "・このスキルは使用済みです\n";
    }
    if (unit.GetStatus().Fuel < skill.Cost) lines += "・スキル使用に必要なFuelが足りません\n";
    return lines;
}

}  // namespace

void BoardSkillDescriptWindowScript::Describe(Fields<BoardSkillDescriptWindowScript>& fields) {
    fields.Add("nameText", &BoardSkillDescriptWindowScript::m_nameText)
        .Add("descriptText", &BoardSkillDescriptWindowScript::m_descriptText)
        .Add("button", &BoardSkillDescriptWindowScript::m_button)
        .Add("alertText", &BoardSkillDescriptWindowScript::m_alertText)
        .Method("Hide", &BoardSkillDescriptWindowScript::Hide);
}

void BoardSkillDescriptWindowScript::SetData(const BoardGameUnitScript& unit, const SkillRow& param,
                                             int level, Action onEnter) {
    SetActive(true);
    // Levels count from 0, so level 0 reads Lv1.
    m_nameText->SetText(fmt::format("{} Lv{}", param.SkillName, level + 1));
    m_descriptText->SetText(fmt::format("Cost:{}\n{}", param.Cost, Extension_Entity::ToDescriptText(param)));

    const std::string refusals = RefusalsOf(unit, param);
    m_alertText->SetText(refusals);
    // Enemy units and passive skills can be read about, but offer no button.
    m_button->SetActive(unit.isAlly() && !param.IsPassive);
    m_button->SetInteractable(refusals.empty());
    m_button->SetOnClick(std::move(onEnter));
}

}  // namespace hexfront
