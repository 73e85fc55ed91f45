/*
 * Shows the wave number on a banner that unfolds sideways, holds, and folds up again, about 1.3
 * seconds in all; Begin can be called again while it is showing.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Text.h"

namespace hexfront {

/// The banner that announces a wave.
class WaveEffectScript : public Component {
public:
    static void Describe(Fields<WaveEffectScript>& fields) { fields.Add("text", &WaveEffectScript::m_text); }

    /// Waves count from 0.
    void Begin(int index) {
        m_text->SetText(fmt::format("WAVE {}", index + 1));
        SetActive(true);
        // An earlier banner still running would fight over the scale and switch this one off too
        // soon.
        StopTasks();
        Run(BannerCor());
    }

private:
    Task BannerCor() {
        constexpr float kOpenSeconds = 0.2F;
        constexpr float kHoldSeconds = 1;
        constexpr float kCloseSeconds = 0.1F;
        // Only x is scaled, from 0 to 1, so the banner opens at full height.
        co_await Tween(kOpenSeconds, [this](float t) { GetObject().SetLocalScale({t, 1, 1}); });
        co_await Seconds(kHoldSeconds);
        co_await Tween(kCloseSeconds, [this](float t) { GetObject().SetLocalScale({1 - t, 1, 1}); });
        SetActive(false);
    }

    Ref<Text> m_text;
};

}  // namespace hexfront
