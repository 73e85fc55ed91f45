/*
 * Ties each skill card to the details view they share. SetData closes any open details, fills the
 * cards and gives each a click handler; a click passes the unit, the slot and the callback on to
 * the details view.
 */
#pragma once

#include <array>

#include "data/Ids.h"
#include "units/status/SkillButtonScript.h"
#include "units/status/SkillDescriptView.h"

namespace hexfront {

/// A unit's three skill cards, each of which opens that skill's details.
class SkillsViewScript : public Component {
public:
    static void Describe(Fields<SkillsViewScript>& fields) {
        fields.Add("buttons", &SkillsViewScript::m_buttons)
            .Add("descriptView", &SkillsViewScript::m_descriptView);
    }

    /// `onUpdate` runs when the details are closed.
    void SetData(const UnitData* unitData, const Action& onUpdate) {
        HideSkillDescript();
        for (int slot = 0; const Ref<SkillButtonScript>& card : m_buttons) {
            card->SetData(*unitData, slot);
            // The capture copies the slot before it is raised, so each card keeps its own number,
            // and copies the callback too. The unit is kept as a pointer and has to outlive the
            // handler.
            card->GetButton()->SetOnClick({this, [=, this] { OnClick(unitData, slot, onUpdate); }});
            ++slot;
        }
    }

    void OnClick(const UnitData* unitData, int index, const Action& onUpdate) {
        m_descriptView->SetData(unitData, index, onUpdate);
    }
    void HideSkillDescript() { m_descriptView->SetActive(false); }

private:
    std::array<Ref<SkillButtonScript>, skill_slot::kCount> m_buttons;
    Ref<SkillDescriptView> m_descriptView;
};

}  // namespace hexfront
