#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Text.h"
#include "framework/debug/FPSCounter.h"

namespace hexfront {

/// An overlay with the frame rate, the memory and the screen's size, which stays across scenes.
class DebugWindow : public Component {
public:
    static void Describe(Fields<DebugWindow>& fields);

    void OnClick() { m_windowRect->SetActive(!m_windowRect->IsActive()); }

private:
    void Awake() override;
    Task UpdateCor();

    Ref<Object> m_windowRect;
    Ref<Text> m_fpsText;
    FPSCounter fps{4};
};

}  // namespace hexfront
