/*
 * Shows and hides the back and home buttons as a pair, while the script's own object stays active.
 * Init registers the instance, unless one is already there, and leaves both buttons hidden until
 * SetVisible shows them.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/screens/UIBaseScript.h"

namespace hexfront {

/// The back and home buttons that the screens share.
class BackButtonScript : public UIBaseScript {
public:
    static void Describe(Fields<BackButtonScript>& fields) {
        fields.Add("button", &BackButtonScript::m_button).Add("homeButton", &BackButtonScript::m_homeButton);
    }

    static Ref<BackButtonScript> GetInstance() { return s_instance; }

    void Init() override {
        if (!s_instance) s_instance = this;
        SetActive(true);
        SetVisible(false);
    }

    void SetVisible(bool isVisible) {
        m_button->SetActive(isVisible);
        m_homeButton->SetActive(isVisible);
    }

    // Asking one button is enough, because SetVisible switches both together.
    bool IsVisible() const { return m_button->GetObject().IsActive(); }

private:
    static inline Ref<BackButtonScript> s_instance;

    Ref<Button> m_button;
    Ref<Button> m_homeButton;
};

}  // namespace hexfront
