/*
 * Plays one sound at a time on an OpenAL source, from a whole buffer or from a stream decoded into
 * a ring of pieces. Both forms of `Play` stop the previous sound, attach the new one and let
 * `Apply` start it. `Update` must be called regularly, as it refills the stream and frees the
 * channel after the sound's end.
 */
#include "platform/audio/Channel.h"

namespace hexfront::platform {

Channel::Channel() {
    alGenSources(1, &m_source);
}

Channel::~Channel() {
    alDeleteSources(1, &m_source);
}

void Channel::Play(Voice voice, std::shared_ptr<const SoundBuffer> whole, const VoiceSettings& settings) {
    Stop();
    m_voice = voice;
    m_settings = settings;
    m_whole = std::move(whole);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_whole->Id()));
    Apply();
}

void Channel::Play(Voice voice, std::unique_ptr<OggDecoder> stream, const VoiceSettings& settings) {
    Stop();
    m_voice = voice;
    m_settings = settings;
    m_stream = std::move(stream);
    m_pieces = std::make_unique<std::array<SoundBuffer, kPieceCount>>();
    Feed();
    Apply();
}

void Channel::Change(const VoiceSettings& settings) {
    if (std::exchange(m_settings, settings) != settings) Apply();
}

void Channel::Stop() {
    // The source lets go of its buffers first, as OpenAL does not delete a buffer that is still
    // attached.
    alSourceRewind(m_source);
    alSourcei(m_source, AL_BUFFER, AL_NONE);
    m_voice = Voice::None;
    m_whole.reset();
    m_stream.reset();
    m_pieces.reset();
}

void Channel::Update() {
    if (m_voice == Voice::None) return;
    // Asked first: a source that ran dry only after the feeding would be restarted on pieces already heard.
    const bool hasRunDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    if (m_stream) Feed();
    if (!hasRunDry) return;

    // Pieces still queued mean that the feeding came too late, not that the stream is over. The
    // rewind brings back the initial state, from which `Apply` can play.
    if (m_stream && Query(AL_BUFFERS_QUEUED) > 0) {
        alSourceRewind(m_source);
        Apply();
    } else {
        Stop();
    }
}

ALint Channel::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void Channel::Apply() {
    alSourcef(m_source, AL_GAIN, m_settings.gain);
    alSourcef(m_source, AL_PITCH, m_settings.pitch);
    // A stream loops in its decoder.
    alSourcei(m_source, AL_LOOPING, m_settings.isLooping && !m_stream ? AL_TRUE : AL_FALSE);

    // A stopped source is left alone, so that a change of volume does not replay a finished sound.
    const ALint state = Query(AL_SOURCE_STATE);
    if (m_settings.isPaused) {
        alSourcePause(m_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(m_source);
    }
}

void Channel::Feed() {
    std::array<ALuint, kPieceCount> heard{};
    if (const ALint count = Query(AL_BUFFERS_PROCESSED); count > 0) {
        alSourceUnqueueBuffers(m_source, count, heard.data());
    }
    for (auto queued = static_cast<std::size_t>(Query(AL_BUFFERS_QUEUED)); queued < kPieceCount; ++queued) {
        // Pieces are heard in the order they were queued, so the next one in the ring is free.
        SoundBuffer& piece = (*m_pieces)[m_nextPiece];
        if (!piece.Fill(*m_stream, kPieceSeconds, m_settings.isLooping)) return;
        const ALuint id = piece.Id();
        alSourceQueueBuffers(m_source, 1, &id);
        m_nextPiece = (m_nextPiece + 1) % kPieceCount;
    }
}

}  // namespace hexfront::platform
