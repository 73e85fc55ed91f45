#include "support/DecodedSound.h"

#include <algorithm>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace hexfront {

pack::Waveform DecodeOgg(std::string bytes) {
    constexpr int kFramesAtOnce = 4'096;
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
    if (stream == nullptr) return {};
    OggVorbis_File file;
    if (ov_open(stream, &file, nullptr, 0) != 0) {
        std::fclose(stream);
        return {};
    }
    const vorbis_info& info = *ov_info(&file, -1);
    pack::Waveform wave{.channels = static_cast<std::size_t>(info.channels),
                        .rate = static_cast<int>(info.rate)};
    float** planes = nullptr;
    for (long frames = 0; (frames = ov_read_float(&file, &planes, kFramesAtOnce, nullptr)) > 0;) {
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < info.channels; ++channel)
                wave.samples.push_back(planes[channel][frame]);
        }
    }
    ov_clear(&file);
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
    for (std::size_t i = first; i < end; ++i) sum += wave.samples.at(i) * wave.samples.at(i);
    return std::sqrt(sum / static_cast<double>(end - first));
}

double SeamJumpOf(const pack::Waveform& wave) {
    const std::size_t size = wave.samples.size();
    const std::size_t reach = wave.FramesIn(0.01) * wave.channels;
    float seam = 0;
    float nearby = 0;
    for (std::size_t i = size - reach; i < size + reach; ++i) {
        float& largest = i % size < wave.channels ? seam : nearby;
        largest =
            std::max(largest, std::abs(wave.samples[i % size] - wave.samples[(i - wave.channels) % size]));
    }
    return seam / nearby;
}

}  // namespace hexfront
