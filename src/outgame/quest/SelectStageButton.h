#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// The tab of a group of quests.
class SelectStageButton : public Component {
public:
    static void Describe(Fields<SelectStageButton>& fields);

    /// Also shows the tab.
    void SetText(std::string_view viewName);
    void SetComplete(bool isComplete) { m_compObj->SetActive(isComplete); }
    void SetOnClickListener(Action action) { m_button->SetOnClick(std::move(action)); }
    void Hide() { SetActive(false); }

    /// The selected tab is marked, and cannot be pressed.
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }

private:
    void SetSelected(bool isSelected);

    Ref<Object> m_compObj;
    Ref<Object> m_selectObj;
    Ref<Text> m_text;
    Ref<Button> m_button;
};

}  // namespace hexfront
