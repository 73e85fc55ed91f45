#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Button.h"

namespace hexfront {

/// The dialog that asks the player to agree to the rules. Both texts open above it.
class CheckPolicyWindowScript : public Component {
public:
    static void Describe(Fields<CheckPolicyWindowScript>& fields);

    void SetOnClickFunc(Action action) { m_agreeButton->SetOnClick(std::move(action)); }

private:
    void Awake() override;

    Ref<Button> m_agreeButton;
    Ref<Button> m_policyButton;
    Ref<Button> m_ruleButton;
};

}  // namespace hexfront
