/*
 * Opens the agreement dialog and wires its three buttons. Two of them open a text while this
 * dialog stays; the agree button closes it and then runs the caller's action.
 */
#include "outgame/title/CheckPolicyWindowScript.h"

#include "framework/dialogs/WindowManager.h"
#include "framework/ui/FieldChecks.h"

namespace hexfront {

void WindowManager::AddRuleWindow(Action onAgree) {
    Open("CheckPolicyWindow", [onAgree](Dialog dialog) {
        // Holds dialog and onAgree by copy, because the press comes after AddRuleWindow has
        // returned.
        const auto agree = [dialog, onAgree] {
            dialog.Close();
            onAgree();
        };
        dialog.root->Get<CheckPolicyWindowScript>()->SetOnClickFunc({dialog.root, agree});
    });
}

void CheckPolicyWindowScript::Describe(Fields<CheckPolicyWindowScript>& fields) {
    fields.Add("agreeButton", &CheckPolicyWindowScript::m_agreeButton)
        .Add("policyButton", &CheckPolicyWindowScript::m_policyButton)
        .Add("ruleButton", &CheckPolicyWindowScript::m_ruleButton)
        .Checks(Tappable("agreeButton", &CheckPolicyWindowScript::m_agreeButton));
}

void CheckPolicyWindowScript::Awake() {
    // Set here because these actions are fixed, whereas the agree action differs with each
    // opening.
    m_policyButton->SetOnClick([] { WindowManager::GetInstance()->AddNoticePolicyWindow(); });
    m_ruleButton->SetOnClick([] { WindowManager::GetInstance()->AddNoticeRuleWindow(); });
}

}  // namespace hexfront
