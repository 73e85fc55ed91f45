#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace hexfront::pack {

/// Frames a second of every packed clip.
constexpr int kSampleRate = 44'100;

/// Sound in memory. The samples of a frame lie side by side, and full scale is 1.
struct Waveform {
    std::size_t channels = 1;
    int rate = kSampleRate;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / channels; }
    std::size_t FramesIn(double seconds) const {
        return static_cast<std::size_t>(std::llround(seconds * rate));
    }
};

inline double FromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

}  // namespace hexfront::pack
