/*
 * Fills a skill card from one of two sources: an owned unit, which gives a name and a level, or a
 * unit's table row, which gives a name alone.
 */
#include "units/status/SkillButtonScript.h"

#include "data/Bounded.h"
#include "data/StatusUtil.h"
#include "data/tables/Entity_UnitParam.h"
#include "player/UnitData.h"

namespace hexfront {

void SkillButtonScript::Describe(Fields<SkillButtonScript>& fields) {
    fields.Add("iconImage", &SkillButtonScript::m_iconImage)
        .Add("iconColorImage", &SkillButtonScript::m_iconColorImage)
        .Add("frameImage", &SkillButtonScript::m_frameImage)
        .Add("skillNameText", &SkillButtonScript::m_skillNameText)
        .Add("levelText", &SkillButtonScript::m_levelText)
        .Checks(TakesOwn<Button>);
}

void SkillButtonScript::SetData(const UnitData& unitData, int index) {
    for (const Ref<Image>& image : {m_frameImage, m_iconImage, m_iconColorImage}) image->SetEnabled(true);
    GetButton()->SetEnabled(true);
    m_skillNameText->SetText(StatusUtil::GetSkillName(unitData.unit_id, index));
    // The stored level counts from 0, so a stored 0 reads "Lv 1". The saturating add keeps a huge
    // stored level from overflowing.
    m_levelText->SetText(fmt::format("Lv {}", SaturatingAdd(ValueAt(unitData.SkillLevel, index), 1)));
}

void SkillButtonScript::SetData(const UnitRow& unitParam) {
    // The text "none" marks an absent skill and is shown as a blank name. The level text is not
    // touched here.
    m_skillNameText->SetText(unitParam.SkillName == "none" ? "" : unitParam.SkillName);
}

}  // namespace hexfront
