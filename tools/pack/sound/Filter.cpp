/*
 * Splits a signal sample by sample into low, band and high parts, with two integrators as memory
 * between calls to Pass.
 */
#include "pack/sound/Filter.h"

#include <algorithm>
#include <cmath>

namespace hexfront::pack {

void Filter::Tune(double hertz, double resonance, int rate) {
    constexpr double kHighestCutOff = 0.49;  // Of the rate: the tangent has its pole at one half.
    m_gain = std::tan(std::numbers::pi * std::min(hertz / rate, kHighestCutOff));
    m_damping = 1 / resonance;
}

Filter::Bands Filter::Pass(double input) {
    const double high = (input - (m_damping + m_gain) * m_band - m_low) / (1 + m_gain * (m_damping + m_gain));
    const double band = m_band + m_gain * high;
    const double low = m_low + m_gain * band;
    // Each integrator takes half its step before the output and half after.
    m_band = band + m_gain * high;
    m_low = low + m_gain * band;
    // The damping factor makes the parts sum to the input.
    return {.low = low, .band = band * m_damping, .high = high};
}

}  // namespace hexfront::pack
