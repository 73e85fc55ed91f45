/*
 * A small panel with a counter and two buttons, whose owner supplies the behaviour through Show.
 * The buttons do not close it, so both handlers have to lead to Hide.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Widgets.h"

namespace hexfront {

/// Stays up while the player picks the enemy that a board skill is aimed at.
class BoardSelectTargetWindowScript : public Component {
public:
    static void Describe(Fields<BoardSelectTargetWindowScript>& fields) {
        fields.Add("countText", &BoardSelectTargetWindowScript::m_countText)
            .Add("enterButton", &BoardSelectTargetWindowScript::m_enterButton)
            .Add("cancelButton", &BoardSelectTargetWindowScript::m_cancelButton);
    }

    void Show(Action onEnter, Action onCancel) {
        SetActive(true);
        // Each Show replaces the handlers of the one before.
        m_enterButton->SetOnClick(std::move(onEnter));
        m_cancelButton->SetOnClick(std::move(onCancel));
    }
    void Hide() { SetActive(false); }
    // The limit is fixed in the text: it reads 0/1 before a pick and 1/1 after it.
    void UpdateView(std::size_t count) const { m_countText->SetText(fmt::format("{}/1", count)); }

private:
    Ref<Text> m_countText;
    Ref<Button> m_enterButton;
    Ref<Button> m_cancelButton;
};

}  // namespace hexfront
