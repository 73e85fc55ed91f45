/*
 * Shows a unit's break-through count and the bonus of each step, and runs the purchase behind the
 * tab's button. SetData fills the fields and binds the button. A press goes through BreakThrough,
 * which either refuses with a message or books the step and then calls the owner's onSuccess, so
 * that the owner can redraw.
 */
#include "units/status/BreakThroughInspectorScript.h"

#include "data/Bounded.h"
#include "data/Extension_Entity.h"
#include "player/ConnectionManager.h"
#include "player/Costs.h"
#include "units/items/ItemButtonScript.h"
#include "units/status/StatusMessages.h"

namespace hexfront {
namespace {

void BreakThrough(const UnitData& unit, const Action& onSuccess) {
    if (!HasBreakThroughLeft(unit.GetUnitParam()->Rarity, unit.breakthroughCount))
        return RefuseGrowth("これ以上上がりません");
    // A failed request returns here, before the flag, the sound and onSuccess.
    if (!ConnectionManager::GetInstance()->BreakThroughUnit(unit)) return RefuseGrowth(kShortOfMaterials);
    ConnectionManager::GetInstance()->AddUnitBuildUpFlag();
    SeManager::GetInstance()->PlaySe("successbuy");
    onSuccess();
}

}  // namespace

void BreakThroughInspectorScript::Describe(Fields<BreakThroughInspectorScript>& fields) {
    using Self = BreakThroughInspectorScript;
    fields.Add("itemButton", &Self::m_itemButton)
        .Add("button", &Self::m_button)
        .Add("breakThroughTexts", &Self::m_breakThroughTexts)
        .Add("exText", &Self::m_exText);
}

void BreakThroughInspectorScript::SetData(const UnitData* unitData, const Action& onSuccess) {
    m_itemButton->SetUnitPartsData(unitData->unit_id, 1);
    m_exText->SetText(fmt::format("EX+ {}", unitData->breakthroughCount));
    for (int step = 0; const Ref<Text>& text : m_breakThroughTexts) {
        // With two ids and four texts, steps 0 and 1 look up a bonus, while steps 2 and 3 get null
        // and their rows are hidden.
        const int* id = ElementAt(unitData->GetUnitParam()->BreakThroughs, step++);
        const auto* bonus =
            id != nullptr ? LocalDBAccesser::GetInstance()->GetBreakThroughBonus(*id) : nullptr;
        text->GetObject().Parent()->SetActive(bonus != nullptr);
        if (bonus != nullptr) text->SetText(Extension_Entity::ToDescriptText(*bonus));
    }
    // The handler keeps the pointer and reads the count at the press, so the unit must outlive
    // this binding.
    m_button->SetOnClick({this, [unitData, onSuccess] { BreakThrough(*unitData, onSuccess); }});
}

}  // namespace hexfront
