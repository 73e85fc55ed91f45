/*
 * Decodes the next stretch of sound into a shared scratch vector, from which alBufferData takes
 * its own copy.
 */
#include "platform/audio/SoundBuffer.h"

#include <cmath>
#include <vector>

namespace hexfront::platform {

bool SoundBuffer::Fill(OggDecoder& decoder, double seconds, bool isLooping) {
    // Kept between calls, so that feeding the music allocates nothing.
    static std::vector<std::int16_t> scratch;
    // Rounds up whole frames before counting channels: 0.125 s at 44,100 Hz is 5512.5, so 5513
    // frames or 11,026 stereo samples.
    scratch.resize(static_cast<std::size_t>(std::ceil(seconds * decoder.SampleRate()) * decoder.Channels()));

    const std::span<const std::int16_t> samples = decoder.Read(scratch, isLooping);
    if (samples.empty()) return false;
    alBufferData(m_id, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.SampleRate());
    return true;
}

}  // namespace hexfront::platform
