/*
 * Draws one skill button from the skill's row and passes a click on to BoardGameManager, which
 * opens the description.
 */
#include "battle/skills/BoardSkillButtonScript.h"

#include <array>

#include "assets/StreamingAssetManager.h"
#include "battle/flow/BoardGameManager.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"

namespace hexfront {
namespace {

Color IconColorOf(const SkillRow& skill, bool isUsed) {
    constexpr std::array kColors{Color{1, 0, 0}, Color{0, 0, 1}, Color{1, 0.92F, 0.016F},
                                 Color{0.5F, 0.5F, 0.5F}};
    // A colour index outside the four listed falls back to white.
    const Color* listed = ElementAt(kColors, skill.IconColor);
    const Color color = listed != nullptr ? *listed : kWhite;
    // A used skill is mixed halfway with black, so red {1, 0, 0} becomes {0.5, 0, 0}.
    return isUsed ? Lerp(color, kBlack, 0.5F) : color;
}

}  // namespace

void BoardSkillButtonScript::Describe(Fields<BoardSkillButtonScript>& fields) {
    fields.Add("iconImage", &BoardSkillButtonScript::m_iconImage)
        .Add("iconColorImage", &BoardSkillButtonScript::m_iconColorImage)
        .Add("skillNameText", &BoardSkillButtonScript::m_skillNameText)
        .Add("button", &BoardSkillButtonScript::m_button);
}

void BoardSkillButtonScript::SetData(Ref<BoardGameUnitScript> unit, int skillId, int level, bool isUsed) {
    const SkillRow* skill = LocalDBAccesser::GetInstance()->GetSkillParam(skillId);
    SetActive(skill != nullptr);
    if (skill == nullptr) return;

    m_skillNameText->SetText(skill->SkillName);
    m_iconImage->SetSprite(StreamingAssetManager::GetInstance()->LoadSprite("skillicon_" + skill->IconName));
    m_iconColorImage->SetColor(IconColorOf(*skill, isUsed));
    // A used skill can still be clicked, as its description explains the refusal. The click may
    // come long after this call: the unit is checked by ShowSkillDescript, but the row is held by
    // pointer and must still exist.
    m_button->SetOnClick({this, [unit, skill, level] {
                              BoardGameManager::GetInstance()->ShowSkillDescript(unit, *skill, level);
                          }});
}

}  // namespace hexfront
