#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Listing.h"
#include "engine/host/AudioDevice.h"
#include "engine/scene/Component.h"

namespace hexfront {

/// Plays one clip at a time, and any number of one-shots over it. It keeps its own time by the engine's
/// unscaled clock, so it tells the game the same whether or not anything is heard. Hiding it stops it.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const AudioClipPtr& Clip() const { return m_clip; }
    /// Another clip stops the one that was playing.
    void SetClip(AudioClipPtr clip);

    bool IsLooping() const { return m_isLooping; }
    void SetLooping(bool isLooping) { m_isLooping = isLooping; }

    float Pitch() const;
    void SetPitch(float pitch) { m_pitch = pitch; }

    float Volume() const { return Clamp01(m_volume); }
    void SetVolume(float volume) { m_volume = volume; }

    MixerGroup Group() const { return m_group; }
    void SetGroup(MixerGroup group) { m_group = group; }

    /// Plays the clip from its beginning.
    void Play() { PlayAfter(0); }
    /// The same, beginning in the frame in which the unscaled seconds have passed.
    void PlayAfter(float seconds);
    /// Holds the clip at its position. One-shots play on.
    void Pause();
    void UnPause();
    /// Ends the clip and the one-shots.
    void Stop();

    /// Whether the clip is playing or about to. A paused one is not.
    bool IsPlaying() const { return m_state == State::Playing; }
    /// Seconds into the clip.
    double Position() const { return m_position; }

    /// Plays a clip once, over whatever else is playing. It keeps the pitch that the source has now.
    void PlayOneShot(const AudioClipPtr& clip);

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    struct OneShot {
        Voice voice = Voice::None;
        float pitch = 1;
        double secondsLeft = 0;
    };

    bool CanPlay(const AudioClipPtr& clip) const;
    float Gain() const;
    VoiceSettings ClipSettings() const;
    void StartVoice();
    void StopClip();

    /// Moves the time on, and tells the device what the frame has changed.
    void EndFrame();
    void AdvanceClip(double seconds);

    AudioClipPtr m_clip;
    MixerGroup m_group = MixerGroup::Master;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_isLooping = false;

    State m_state = State::Stopped;
    double m_delay = 0;
    double m_position = 0;
    std::uint64_t m_startFrame = 0;
    Voice m_voice = Voice::None;
    std::vector<OneShot> m_oneShots;
    Listing<AudioSource> m_listing{this};
};

}  // namespace hexfront
