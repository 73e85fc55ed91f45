/*
 * Runs a source's clip and one-shots on the engine's clock and passes the results to the audio
 * device. Calls from the game mostly change state. EndFrame then moves the time on and sends the
 * current gain, pitch and pause to each voice. Without a device no voice is made, yet the clip's
 * state and position advance all the same.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/host/Host.h"
#include "engine/scene/Object.h"

namespace hexfront {
namespace {

constexpr float kLowestPitch = 0.1F;
constexpr float kHighestPitch = 3;

/// A device runs a little behind the frames, so a one-shot is looked after for this much longer than it
/// lasts.
constexpr double kDeviceLagSeconds = 0.5;

AudioDevice* Device() {
    return Host::Get().GetAudioDevice();
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_clip)
        .MayBeEmpty()
        .Add("group", &AudioSource::m_group)
        .Add("volume", &AudioSource::m_volume)
        .Add("pitch", &AudioSource::m_pitch)
        .Add("loop", &AudioSource::m_isLooping);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != m_clip) StopClip();
    m_clip = std::move(clip);
}

float AudioSource::Pitch() const {
    // The raw value is kept and bounded on reading. The lower bound also keeps PlayOneShot from
    // dividing by zero.
    return std::clamp(m_pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::PlayAfter(float seconds) {
    StopClip();
    if (!CanPlay(m_clip)) return;
    m_state = State::Playing;
    // EndFrame skips this frame, whose delta is time from before the clip began.
    m_startFrame = Time::FrameCount();
    m_delay = seconds;
    if (m_delay <= 0) StartVoice();
}

void AudioSource::Pause() {
    // The device learns of this in EndFrame, through ClipSettings. A delay that is still running
    // stands still as well.
    if (m_state == State::Playing) m_state = State::Paused;
}

void AudioSource::UnPause() {
    if (m_state == State::Paused) m_state = State::Playing;
}

void AudioSource::Stop() {
    StopClip();
    // One-shots are listed only when a device started them, and this relies on it still being
    // there.
    for (const OneShot& shot : m_oneShots) Device()->Stop(shot.voice);
    m_oneShots.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    if (!CanPlay(clip) || Device() == nullptr) return;
    const Voice voice = Device()->Start(clip, {.gain = Gain(), .pitch = Pitch()});
    // A clip of 3 seconds at pitch 1.5 is kept for 3 / 1.5 + 0.5 = 2.5 seconds.
    m_oneShots.push_back({voice, Pitch(), clip->Seconds() / Pitch() + kDeviceLagSeconds});
}

// Not `IsRunning`: a neighbour that wakes first may play a sound before this source's own turn has come.
bool AudioSource::CanPlay(const AudioClipPtr& clip) const {
    return clip && clip->IsLoaded() && IsEnabled() && GetObject().IsShown();
}

float AudioSource::Gain() const {
    return Volume() * AudioMixer::Get().Gain(m_group);
}

VoiceSettings AudioSource::ClipSettings() const {
    return {.gain = Gain(), .pitch = Pitch(), .isLooping = m_isLooping, .isPaused = m_state == State::Paused};
}

void AudioSource::StartVoice() {
    if (Device() != nullptr) m_voice = Device()->Start(m_clip, ClipSettings());
}

void AudioSource::StopClip() {
    if (m_voice != Voice::None) Device()->Stop(std::exchange(m_voice, Voice::None));
    m_state = State::Stopped;
    m_position = 0;
}

void AudioSource::EndFrame() {
    const double seconds = Time::UnscaledDelta();
    if (IsPlaying() && m_startFrame != Time::FrameCount()) AdvanceClip(seconds);
    if (m_voice != Voice::None) Device()->Change(m_voice, ClipSettings());

    for (OneShot& shot : m_oneShots) {
        // The pitch is the one it started with, but the gain follows later changes to the source
        // and the mixer.
        Device()->Change(shot.voice, {.gain = Gain(), .pitch = shot.pitch});
        shot.secondsLeft -= seconds;
    }
    // This only forgets the voice and does not stop it.
    std::erase_if(m_oneShots, [](const OneShot& shot) { return shot.secondsLeft <= 0; });
}

void AudioSource::AdvanceClip(double seconds) {
    // With a delay of 0.05 and frames of 0.02, the voice starts in the third frame. The position
    // stays 0 in that frame, and the overshoot is dropped.
    if (m_delay > 0) {
        m_delay -= seconds;
        if (m_delay <= 0) StartVoice();
        return;
    }
    m_position += seconds * Pitch();
    if (m_isLooping) {
        // The remainder also holds when one frame outlasts the clip. At 1.9 of 2 seconds, a step
        // of 0.2 leads to 0.1.
        m_position = std::fmod(m_position, m_clip->Seconds());
    } else if (m_position >= m_clip->Seconds()) {
        // The voice is left to play out, since the device may be a moment behind.
        m_state = State::Stopped;
        // m_voice is kept, so EndFrame still adjusts the tail and the next StopClip can cut it
        // off.
        m_position = 0;
    }
}

}  // namespace hexfront
