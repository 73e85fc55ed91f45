/*
 * Ties a button to one platoon member. Bind stores both the unit and its UnitId, and Follow uses
 * the id to swap in the rebuilt unit.
 */
#include "battle/hud/MainSkillButton.h"

#include "assets/StreamingAssetManager.h"
#include "battle/unit/BoardGameUnitScript.h"

namespace hexfront {

void MainSkillButton::Bind(Unit unit) {
    m_unit = unit;
    m_unitId = unit->GetStatus().UnitId;
    m_icon->SetSprite(
        StreamingAssetManager::GetInstance()->LoadItemIcon("parts_" + unit->GetStatus().DataName));
    m_button->SetOnClick({this, &MainSkillButton::Press});
    SetActive(true);
}

void MainSkillButton::Follow(const std::vector<Unit>& allies) {
    for (const Unit& ally : allies) {
        // Without a match the former unit is kept.
        if (ally->GetStatus().UnitId == m_unitId) m_unit = ally;
    }
}

void MainSkillButton::Update() {
    m_button->SetInteractable(m_unit && !m_unit->IsDead());
}

void MainSkillButton::Press() const {
    // Asks for more than Update does: a living unit that is not running ignores the press.
    if (m_unit && m_unit->IsRunning() && !m_unit->IsDead()) m_unit->UseSpecialSkill();
}

}  // namespace hexfront
