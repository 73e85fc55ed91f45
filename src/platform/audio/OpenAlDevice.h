#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/host/AudioDevice.h"

namespace hexfront::platform {

class Channel;
class SoundBuffer;

/// The audio device on OpenAL. Effects are decoded once and kept while their clip lives; music is streamed.
/// Only one can be open at a time.
class OpenAlDevice final : public AudioDevice {
public:
    static constexpr std::size_t kVoiceCount = 32;
    /// A longer clip is streamed.
    static constexpr double kLongestEffectSeconds = 4;
    static constexpr int kOfflineSampleRate = 44'100;

    /// The default sound card; null when there is none.
    static std::unique_ptr<OpenAlDevice> Open();
    /// A device that is heard nowhere, and whose time passes only in `Render`.
    static std::unique_ptr<OpenAlDevice> OpenOffline();

    ~OpenAlDevice() override;

    Voice Start(AudioClipPtr clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void Update() override;

    /// The next samples of an offline device, in mono.
    std::vector<float> Render(int sampleCount);

private:
    struct Context;

    explicit OpenAlDevice(std::unique_ptr<Context> context);

    Channel* Find(Voice voice);
    Channel& LeastMissedChannel();
    std::shared_ptr<const SoundBuffer> Decoded(const AudioClipPtr& clip);

    std::unique_ptr<Context> m_context;
    std::map<std::weak_ptr<const AudioClip>, std::shared_ptr<const SoundBuffer>, std::owner_less<>> m_effects;
    std::vector<Channel> m_channels;
    std::uint64_t m_startCount = 0;
};

}  // namespace hexfront::platform
