#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

struct OggVorbis_File;

namespace hexfront::platform {

/// Turns a clip into 16-bit samples a piece at a time, the channels interleaved.
class OggDecoder {
public:
    /// Null unless the clip is Ogg Vorbis in mono or stereo.
    static std::unique_ptr<OggDecoder> Open(AudioClipPtr clip);

    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder();

    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }

    /// Fills `samples` and answers the part that it filled, which is less than all only at the clip's end.
    /// A looping read goes on from the beginning there.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool isLooping);

private:
    explicit OggDecoder(AudioClipPtr clip);

    static std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* decoder);
    static int Seek(void* decoder, std::int64_t offset, int origin);
    static long Tell(void* decoder);

    AudioClipPtr m_clip;
    std::size_t m_offset = 0;
    std::unique_ptr<OggVorbis_File> m_file;
    int m_channels = 0;
    int m_sampleRate = 0;
};

}  // namespace hexfront::platform
