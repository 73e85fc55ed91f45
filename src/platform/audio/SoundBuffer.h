#pragma once

#include <AL/al.h>

#include "platform/audio/OggDecoder.h"

namespace hexfront::platform {

/// Decoded sound in the device's keeping. No channel may be using it when it is destroyed.
class SoundBuffer {
public:
    SoundBuffer() { alGenBuffers(1, &m_id); }
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer() { alDeleteBuffers(1, &m_id); }

    ALuint Id() const { return m_id; }

    /// Takes the decoder's next seconds, or what it has left. False when it had nothing.
    bool Fill(OggDecoder& decoder, double seconds, bool isLooping);

private:
    ALuint m_id = 0;
};

}  // namespace hexfront::platform
