#pragma once

#include "story/effects/SnowEffectScript2.h"

namespace hexfront {

/// A flake that melts quickly, and is blown down and to the left as it does.
class SnowEffectScript : public SnowEffectScript2 {
    void Awake() override {
        Run(MeltCor(4, 1.2F));
        Run(DriftCor());
    }

    Task DriftCor() {
        constexpr float kDelay = 0.3F;
        constexpr float kGainPerFrame = 0.006F;
        constexpr Vec3 kWind{-1.2F, -1, 0};
        co_await Seconds(kDelay);
        for (float speed = kGainPerFrame;; speed += kGainPerFrame) {
            Object& flake = GetObject();
            flake.SetWorldPosition(flake.WorldPosition() + flake.WorldRotation() * kWind * speed);
            co_await NextFrame();
        }
    }
};

}  // namespace hexfront
