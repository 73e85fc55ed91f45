#pragma once

#include <string_view>

#include "framework/screens/UIBaseScript.h"

namespace hexfront {

/// The tutorial's highlight: a frame around the one thing to tap, with everything else darkened and blocked.
class MaskImageScript : public UIBaseScript {
public:
    static void Describe(Fields<MaskImageScript>& fields) {
        fields.Add("blockImageParent", &MaskImageScript::m_blockImageParent);
    }
    static Ref<MaskImageScript> GetInstance() { return s_instance; }

    void Init() override;

    /// False, with nothing changed, when no object of that name is shown.
    bool ShowBlockImage(std::string_view name);
    void HideBlockImage();

private:
    /// Follows the target, which would else be out of reach once the window changed its shape.
    void Update() override;

    static inline Ref<MaskImageScript> s_instance;

    Ref<Object> m_blockImageParent;
    Ref<Object> m_target;
};

}  // namespace hexfront
