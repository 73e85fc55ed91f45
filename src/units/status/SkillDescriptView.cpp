/*
 * Shows a skill at its present and next level and lets the player pay to raise it. SetData keeps
 * the unit and the slot, then fills the windows and the price. LevelUp pays and calls SetData
 * again, which reads the level afresh. Closing runs the stored callback, so that the opener can
 * refresh itself.
 */
#include "units/status/SkillDescriptView.h"

#include "data/Bounded.h"
#include "data/StatusUtil.h"
#include "player/ConnectionManager.h"
#include "units/items/ItemButtonScript.h"
#include "units/items/ItemValueViewerListScript.h"
#include "units/status/SkillDescriptWindow.h"
#include "units/status/StatusMessages.h"

namespace hexfront {

void SkillDescriptView::Describe(Fields<SkillDescriptView>& fields) {
    fields.Add("itemButtons", &SkillDescriptView::m_itemButtons)
        .Add("views", &SkillDescriptView::m_views)
        .Add("levelUpButton", &SkillDescriptView::m_levelUpButton)
        .Add("levelUpObj", &SkillDescriptView::m_levelUpObj)
        .Method("OnClickHide", &SkillDescriptView::OnClickHide);
}

void SkillDescriptView::SetData(const UnitData* unitData, int index, const Action& onUpdate) {
    // LevelUp redraws with an empty action, so the opener's callback has to survive that call.
    if (onUpdate) m_onUpdate = onUpdate;
    m_unitData = unitData;
    m_index = index;

    const int id = unitData->unit_id;
    // The windows take rising levels, starting from the present one. At the maximum the first
    // window shows it, and the next would pass it and is hidden instead.
    for (int level = Level(); const Ref<SkillDescriptWindow>& window : m_views) {
        if (level > UnitData::kMaxSkillLevel) {
            window->Hide();
            continue;
        }
        window->SetData(StatusUtil::GetSkillName(id, index), StatusUtil::GetSkillDescript(id, index, level),
                        level);
        ++level;
    }
    SetActive(true);

    const bool canRise = Level() < UnitData::kMaxSkillLevel;
    m_levelUpObj->SetActive(canRise);
    if (canRise) ShowCost();
}

void SkillDescriptView::OnClickHide() {
    m_onUpdate();
    SetActive(false);
}

int SkillDescriptView::Level() const {
    return ValueAt(m_unitData->SkillLevel, m_index);
}

void SkillDescriptView::ShowCost() {
    const std::vector<ItemData> costs = ConnectionManager::GetSkillNeedItems(Level());
    for (int i = 0; const Ref<ItemButtonScript>& chip : m_itemButtons) {
        // Hiding each chip first keeps those beyond the end of the cost list out of sight.
        chip->Hide();
        if (const ItemData* cost = ElementAt(costs, i++)) chip->SetData(*cost);
    }
    // An empty cost list means that there is no rise on offer, so the button is disabled.
    m_levelUpButton->SetInteractable(!costs.empty());
}

void SkillDescriptView::LevelUp() {
    // The purchase comes first: when it fails, the view stays as it is and only the refusal is
    // heard and shown.
    if (!ConnectionManager::GetInstance()->LevelUpSkill(*m_unitData, m_index, Level()))
        return RefuseGrowth(kShortOfMaterials);
    SeManager::GetInstance()->PlaySe("successbuy");
    ItemValueViewerListScript::GetInstance()->UpdateValue();
    SetData(m_unitData, m_index, nullptr);
}

}  // namespace hexfront
