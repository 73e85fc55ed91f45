#pragma once

#include <cstdint>
#include <memory>

namespace hexfront {

class AudioClip;

/// Names one playing of one clip. It is never reused, and one that has ended is ignored.
enum class Voice : std::uint64_t { None };

struct VoiceSettings {
    /// A factor on the amplitude, from 0 to 1.
    float gain = 1;
    /// A factor on the speed, and with it on the frequency.
    float pitch = 1;
    bool isLooping = false;
    bool isPaused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Makes clips heard. Nothing flows back from it, so the game runs the same with and without one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// When every voice is busy the oldest effect gives way. `Voice::None` when the clip cannot be played.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Feeds the music that is playing. The engine calls it once a frame.
    virtual void Update() = 0;
};

}  // namespace hexfront
