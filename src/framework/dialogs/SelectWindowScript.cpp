/*
 * Asks a question on one panel that stays hidden until then. Each call rewires both buttons, and a
 * tap passes true or false to the callback.
 */
#include "framework/dialogs/SelectWindowScript.h"

#include "framework/ui/FieldChecks.h"

namespace hexfront {

void SelectWindowScript::Describe(Fields<SelectWindowScript>& fields) {
    fields.Add("windowImage", &SelectWindowScript::m_windowImage)
        .Add("text", &SelectWindowScript::m_text)
        .Add("enterButton", &SelectWindowScript::m_enterButton)
        .Add("cancelButton", &SelectWindowScript::m_cancelButton)
        .Checks(Tappable("enterButton", &SelectWindowScript::m_enterButton))
        .Checks(Tappable("cancelButton", &SelectWindowScript::m_cancelButton));
}

void SelectWindowScript::Awake() {
    s_instance = this;
    m_windowImage->SetActive(false);
}

void SelectWindowScript::ShowCheckBuy(std::string_view text, Callback<bool> callback) {
    const auto answerWith = [this, &callback](bool answer) -> Action {
        // The inner lambda copies the callback because it runs after this call has returned; the
        // outer one is used only within the call.
        return {this, [this, callback, answer] {
                    // Hidden first, so that a callback that asks another question leaves the panel
                    // showing.
                    m_windowImage->SetActive(false);
                    callback(answer);
                }};
    };
    m_text->SetText(text);
    m_enterButton->SetOnClick(answerWith(true));
    m_cancelButton->SetOnClick(answerWith(false));
    m_windowImage->SetActive(true);
}

}  // namespace hexfront
