/*
 * Switches the parts of a quest tab: setting a text also shows the tab, and selecting it turns the
 * mark on and the button off in one step.
 */
#include "outgame/quest/SelectStageButton.h"

namespace hexfront {

void SelectStageButton::Describe(Fields<SelectStageButton>& fields) {
    fields.Add("compObj", &SelectStageButton::m_compObj)
        .Add("selectObj", &SelectStageButton::m_selectObj)
        .Add("text", &SelectStageButton::m_text)
        .Add("button", &SelectStageButton::m_button);
}

void SelectStageButton::SetText(std::string_view viewName) {
    SetActive(true);
    m_text->SetText(viewName);
}

void SelectStageButton::SetSelected(bool isSelected) {
    m_selectObj->SetActive(isSelected);
    m_button->SetInteractable(!isSelected);
}

}  // namespace hexfront
