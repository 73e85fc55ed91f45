#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace hexfront {

/// Frame time. The wall clock is `Host::Now`.
class Time : public Service<Time> {
public:
    /// Seconds from one physics step to the next.
    static constexpr float kPhysicsStep = 0.02F;

    /// This frame's seconds, stretched by the time scale.
    static float Delta() { return Get().m_delta; }
    static float UnscaledDelta() { return Get().m_unscaledDelta; }

    /// The sum of every `Delta` so far.
    static double Elapsed() { return Get().m_elapsed; }
    static std::uint64_t FrameCount() { return Get().m_frameCount; }

    /// A new scale shows from the next frame on.
    static float Scale() { return Get().m_scale; }
    static void SetScale(float scale) { Get().m_scale = scale > 0 ? scale : 0; }

    /// The frames a second that the window should hold.
    static int TargetFrameRate() { return Get().m_targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get().m_targetFrameRate = rate > 1 ? rate : 1; }

    /// Begins a frame and answers how many physics steps fall into it.
    int Advance(float realSeconds);

private:
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_scale = 1;
    double m_elapsed = 0;
    double m_unstepped = 0;
    std::uint64_t m_frameCount = 0;
    int m_targetFrameRate = 30;
};

}  // namespace hexfront
