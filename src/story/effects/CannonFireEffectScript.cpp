/*
 * Starts two tasks together: one shows the frames for 0.1 seconds each, the other grows and fades
 * the glow.
 */
#include "story/effects/CannonFireEffectScript.h"

namespace hexfront {

void CannonFireEffectScript::Awake() {
    constexpr float kGlowSeconds = 0.4F;
    Run(FramesCor());
    Run(Tween(kGlowSeconds, [this](float t) {
        m_sr->SetColor(Lerp(kWhite, kClear, t));
        m_sr->GetObject().SetLocalScale(t);
    }));
}

Task CannonFireEffectScript::FramesCor() {
    constexpr float kFrameSeconds = 0.1F;
    for (const Ref<Object>& shown : m_objs) {
        for (const Ref<Object>& frame : m_objs) frame->SetActive(frame == shown);
        co_await Seconds(kFrameSeconds);
    }
    // The frame count alone sets the lifetime; four frames match the 0.4 second glow.
    GetObject().Destroy();
}

}  // namespace hexfront
