#pragma once

#include <array>
#include <memory>

#include "engine/host/AudioDevice.h"
#include "platform/audio/SoundBuffer.h"

namespace hexfront::platform {

/// One of the device's voices. It plays either a buffer that holds a whole effect, or a stream that it
/// decodes a little ahead of what is heard.
class Channel {
public:
    Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    /// `Voice::None` while it is free.
    Voice GetVoice() const { return m_voice; }
    /// Whether it plays music or a loop, whose loss would be noticed more than an effect's.
    bool IsLasting() const { return m_stream || m_settings.isLooping; }

    void Play(Voice voice, std::shared_ptr<const SoundBuffer> whole, const VoiceSettings& settings);
    void Play(Voice voice, std::unique_ptr<OggDecoder> stream, const VoiceSettings& settings);
    void Change(const VoiceSettings& settings);
    void Stop();

    /// Feeds the stream, and frees the channel once its sound has ended.
    void Update();

private:
    /// Together the pieces last two seconds, which outlasts a slow frame or a screen's loading.
    static constexpr std::size_t kPieceCount = 16;
    static constexpr double kPieceSeconds = 0.125;

    ALint Query(ALenum property) const;
    void Apply();
    void Feed();

    ALuint m_source = 0;
    Voice m_voice = Voice::None;
    VoiceSettings m_settings;
    std::shared_ptr<const SoundBuffer> m_whole;
    std::unique_ptr<OggDecoder> m_stream;
    /// A ring, there only while a stream plays.
    std::unique_ptr<std::array<SoundBuffer, kPieceCount>> m_pieces;
    std::size_t m_nextPiece = 0;
};

}  // namespace hexfront::platform
