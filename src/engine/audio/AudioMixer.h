#pragma once

#include <array>
#include <string_view>

#include "engine/core/Service.h"

namespace hexfront {

/// Where a source sends its sound. The music and the effects both pass through the master.
enum class MixerGroup { Master, BGM, SE };

/// The player's three volumes. Each group has one parameter of its own name: an attenuation in decibels.
class AudioMixer : public Service<AudioMixer> {
public:
    /// At this level a group is not faint but silent.
    static constexpr float kSilentDecibels = -80;

    /// Sets "Master", "BGM" or "SE", from `kSilentDecibels` up to 0. False for any other name.
    bool SetDecibels(std::string_view parameter, float decibels);
    void SetDecibels(MixerGroup group, float decibels);
    float Decibels(MixerGroup group) const { return m_decibels.at(static_cast<std::size_t>(group)); }

    /// The factor on the amplitude of a sound that is sent to the group.
    float Gain(MixerGroup group) const;

private:
    std::array<float, 3> m_decibels{};
};

}  // namespace hexfront
