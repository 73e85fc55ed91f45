#include "engine/core/Time.h"

#include <algorithm>

namespace hexfront {

int Time::Advance(float realSeconds) {
    // After a stall the game carries on from where it was instead of leaping ahead.
    constexpr float kLongestFrame = 1.F / 3;

    ++m_frameCount;
    m_unscaledDelta = realSeconds;
    m_delta = std::min(realSeconds, kLongestFrame) * m_scale;
    m_elapsed += m_delta;

    m_unstepped += m_delta;
    const int steps = static_cast<int>(m_unstepped / kPhysicsStep);
    m_unstepped -= steps * static_cast<double>(kPhysicsStep);
    return steps;
}

}  // namespace hexfront
