#pragma once

#include "engine/core/Time.h"

namespace hexfront {

/// The frame rate, sampled a few times a second.
class FPSCounter {
public:
    explicit FPSCounter(int updateRate) : m_updateRate(updateRate) {}

    /// Once a frame.
    void Update() {
        m_deltaTime += Time::UnscaledDelta();
        ++m_frameCount;
        if (m_deltaTime <= 1.F / static_cast<float>(m_updateRate)) return;
        m_fps = static_cast<float>(m_frameCount) / m_deltaTime;
        m_frameCount = 0;
        m_deltaTime = 0;
    }

    float FPS() const { return m_fps; }

private:
    int m_updateRate;
    int m_frameCount = 0;
    float m_deltaTime = 0;
    float m_fps = 0;
};

}  // namespace hexfront
