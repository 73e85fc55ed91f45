/*
 * Holds each group's level in decibels and turns it into an amplitude factor on request.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"

namespace hexfront {
namespace {

float GainOf(float decibels) {
    constexpr float kDecibelsPerTenfold = 20;
    // -20 decibels give 10^-1 = 0.1. The lowest level would give 0.0001, so it is cut to 0.
    return decibels > AudioMixer::kSilentDecibels ? std::pow(10.F, decibels / kDecibelsPerTenfold) : 0;
}

}  // namespace

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    const std::optional<MixerGroup> group = ParseEnum<MixerGroup>(parameter);
    if (group) SetDecibels(*group, decibels);
    return group.has_value();
}

void AudioMixer::SetDecibels(MixerGroup group, float decibels) {
    m_decibels.at(static_cast<std::size_t>(group)) = std::clamp(decibels, kSilentDecibels, 0.F);
}

float AudioMixer::Gain(MixerGroup group) const {
    const float master = GainOf(Decibels(MixerGroup::Master));
    // With the master and SE both at -20, SE gets 0.1 * 0.1 = 0.01.
    return group == MixerGroup::Master ? master : master * GainOf(Decibels(group));
}

}  // namespace hexfront
