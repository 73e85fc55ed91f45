/*
 * Puts a ripple image where a press lands, then lets it swell and fade for 0.3 seconds. m_effect
 * and m_cors are matched by index.
 */
#include "story/effects/TouchEffectScript.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace hexfront {

void TouchEffectScript::Update() {
    if (!Input::WasPressed() || m_effect.empty()) return;
    const std::optional<Vec2> point = Canvas::ScreenToLocal(GetObject(), Input::PointerPosition());
    if (!point) return;

    const auto free = std::ranges::find(m_cors, false, &TaskHandle::IsRunning);
    // With every image busy the first is reused, and its old task must stop before a new one
    // animates it.
    const auto slot = free != m_cors.end() ? free - m_cors.begin() : 0;
    m_cors[slot].Stop();
    m_effect[slot]->GetObject().SetAnchoredPosition(*point);
    m_cors[slot] = Run(AnimCor(m_effect[slot]));
}

Task TouchEffectScript::AnimCor(Ref<Image> ripple) {
    constexpr float kSeconds = 0.3F;
    constexpr float kFullScale = 0.25F;
    return Tween(kSeconds, [ripple](float t) {
        ripple->GetObject().SetLocalScale(kFullScale * t);
        ripple->SetColor(kWhite.WithAlpha(1 - t));
    });
}

}  // namespace hexfront
