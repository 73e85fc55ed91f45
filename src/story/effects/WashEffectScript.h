#pragma once

#include "engine/Prelude.h"

namespace hexfront {

/// Sweeps across the canvas once, from left to right.
class WashEffectScript : public Component {
    void Awake() override {
        constexpr float kSeconds = 0.3F;
        static constexpr Vec3 kEnd{800, 0, 0};
        Run(Tween(kSeconds, [this](float t) { GetObject().SetLocalPosition(Lerp(-kEnd, kEnd, t)); }));
    }
};

}  // namespace hexfront
