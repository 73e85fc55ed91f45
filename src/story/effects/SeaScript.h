#pragma once

#include <cmath>

#include "engine/Prelude.h"

namespace hexfront {

/// Swells and sinks in height, like a calm sea.
class SeaScript : public Component {
    void Awake() override { m_defaultScale = GetObject().LocalScale(); }

    void Update() override {
        constexpr float kSwell = 0.05F;
        m_elapsedTime += Time::Delta();
        GetObject().SetLocalScale(m_defaultScale * Vec3(1, 1 + kSwell * std::sin(m_elapsedTime), 1));
    }

    float m_elapsedTime = 0;
    Vec3 m_defaultScale{1};
};

}  // namespace hexfront
