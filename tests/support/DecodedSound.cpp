/*
 * Turns Ogg bytes into float samples and takes measurements from them. DecodeOgg lays the samples
 * out flat, frame after frame, with one sample for each channel in a frame. LevelOf and SeamJumpOf
 * rely on that layout: they turn a time into frames, then multiply by the channel count to get an
 * index.
 */
#include "support/DecodedSound.h"

#include <algorithm>
#include <array>

#include "platform/audio/OggDecoder.h"

namespace hexfront {

pack::Waveform DecodeOgg(std::string bytes) {
    const auto decoder = platform::OggDecoder::Open(std::make_shared<AudioClip>("clip", std::move(bytes)));
    if (!decoder) return {};
    pack::Waveform wave{.channels = static_cast<std::size_t>(decoder->Channels()),
                        .rate = decoder->SampleRate()};
    std::array<std::int16_t, 8'192> buffer{};
    for (std::span<std::int16_t> piece; !(piece = decoder->Read(buffer, false)).empty();) {
        // The lowest 16-bit sample, -32768, comes out a hair below -1, so a peak slightly above 1
        // is possible.
        for (const float sample : piece) wave.samples.push_back(sample / INT16_MAX);
    }
    return wave;
}

double SecondsOf(const pack::Waveform& wave) {
    return static_cast<double>(wave.Frames()) / wave.rate;
}

double PeakOf(const pack::Waveform& wave) {
    float peak = 0;
    for (const float sample : wave.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double LevelOf(const pack::Waveform& wave, double from, double to) {
    const std::size_t first = wave.FramesIn(from) * wave.channels;
    const std::size_t end = wave.FramesIn(to) * wave.channels;
    double sum = 0;
    // The end is exclusive, and `at` throws if the range runs past the sound. The two times must
    // lie at least a frame apart, or the mean is 0 / 0.
    for (std::size_t i = first; i < end; ++i) sum += wave.samples.at(i) * wave.samples.at(i);
    return std::sqrt(sum / static_cast<double>(end - first));
}

double SeamJumpOf(const pack::Waveform& wave) {
    const std::size_t size = wave.samples.size();
    const std::size_t reach = wave.FramesIn(0.01) * wave.channels;
    float seam = 0;
    float nearby = 0;
    // The index wraps around the end, as a loop does when it plays. With 1000 stereo samples, i =
    // 1000 compares sample 0 with sample 998, the same channel one frame earlier, and counts
    // towards the seam.
    for (std::size_t i = size - reach; i < size + reach; ++i) {
        float& largest = i % size < wave.channels ? seam : nearby;
        largest =
            std::max(largest, std::abs(wave.samples[i % size] - wave.samples[(i - wave.channels) % size]));
    }
    return seam / nearby;
}

}  // namespace hexfront
