/*
 * Plays clips through a fixed set of channels on one OpenAL context. Start either opens a stream
 * or takes a whole decoded effect from the cache, gives the sound the next voice number and puts
 * it on the channel whose loss matters least. Change and Stop look the channel up by that number,
 * and do nothing once it has passed to another sound. Update has to be called regularly, since it
 * feeds the streams and drops cached effects whose clip is gone.
 */
#include "platform/audio/OpenAlDevice.h"

#include <algorithm>
#include <tuple>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/audio/Channel.h"

namespace hexfront::platform {

struct OpenAlDevice::Context {
    /// Takes over `device`, which may be null. Null when it cannot be used.
    static std::unique_ptr<Context> Create(ALCdevice* device, const ALCint* attributes) {
        if (device == nullptr) return nullptr;
        auto created = std::make_unique<Context>();
        // Stored before anything can fail, so that the destructor closes the device on every way
        // out.
        created->device = device;
        created->context = alcCreateContext(device, attributes);
        const bool isUsable =
            created->context != nullptr && alcMakeContextCurrent(created->context) == ALC_TRUE;
        return isUsable ? std::move(created) : nullptr;
    }

    ~Context() {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    // Nothing here has a place in space, so headphones get the plain stereo mix too.
    constexpr ALCint kAttributes[]{ALC_HRTF_SOFT, ALC_FALSE, 0};
    std::unique_ptr<Context> context = Context::Create(alcOpenDevice(nullptr), kAttributes);
    return std::unique_ptr<OpenAlDevice>(context ? new OpenAlDevice(std::move(context)) : nullptr);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenOffline() {
    constexpr ALCint kAttributes[]{ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_MONO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   kOfflineSampleRate,
                                   0};
    std::unique_ptr<Context> context = Context::Create(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
    return std::unique_ptr<OpenAlDevice>(context ? new OpenAlDevice(std::move(context)) : nullptr);
}

// The channels are built in place and the vector can never grow, as a Channel can be neither
// copied nor moved.
OpenAlDevice::OpenAlDevice(std::unique_ptr<Context> context)
    : m_context(std::move(context)), m_channels(kVoiceCount) {}

// Members go in reverse order: the channels let go of their buffers, the cache deletes them, and
// the context they need goes last.
OpenAlDevice::~OpenAlDevice() = default;

Voice OpenAlDevice::Start(AudioClipPtr clip, const VoiceSettings& settings) {
    const auto play = [&](auto sound) {
        if (!sound) return Voice::None;
        // Counting up first makes the first voice 1, which keeps 0 for None. A clip that failed to
        // open uses no number and displaces no sound.
        const Voice voice{++m_startCount};
        LeastMissedChannel().Play(voice, std::move(sound), settings);
        return voice;
    };
    return clip->Seconds() > kLongestEffectSeconds ? play(OggDecoder::Open(clip)) : play(Decoded(clip));
}

void OpenAlDevice::Change(Voice voice, const VoiceSettings& settings) {
    if (Channel* channel = Find(voice)) channel->Change(settings);
}

void OpenAlDevice::Stop(Voice voice) {
    if (Channel* channel = Find(voice)) channel->Stop();
}

void OpenAlDevice::Update() {
    for (Channel& channel : m_channels) channel.Update();
    // Only the cache's share is dropped here; a channel still playing the effect holds its own.
    std::erase_if(m_effects, [](const auto& effect) { return effect.first.expired(); });
}

std::vector<float> OpenAlDevice::Render(int sampleCount) {
    std::vector<float> samples(static_cast<std::size_t>(sampleCount));
    alcRenderSamplesSOFT(m_context->device, samples.data(), sampleCount);
    return samples;
}

Channel* OpenAlDevice::Find(Voice voice) {
    const auto found = std::ranges::find(m_channels, voice, &Channel::GetVoice);
    // None has to be ruled out, as it would match the first free channel.
    return voice != Voice::None && found != m_channels.end() ? &*found : nullptr;
}

// Voices are numbered as they start, and a free channel's is 0.
Channel& OpenAlDevice::LeastMissedChannel() {
    return *std::ranges::min_element(m_channels, {}, [](const Channel& channel) {
        // The smallest pair wins. A free channel gives (false, 0), effect 7 gives (false, 7) and
        // music 3 gives (true, 3), so they are taken in that order: free first, then the oldest
        // effect, and lasting sounds only when nothing else is left.
        return std::tuple(channel.GetVoice() != Voice::None && channel.IsLasting(), channel.GetVoice());
    });
}

std::shared_ptr<const SoundBuffer> OpenAlDevice::Decoded(const AudioClipPtr& clip) {
    if (const auto known = m_effects.find(clip); known != m_effects.end()) return known->second;
    const std::unique_ptr<OggDecoder> decoder = OggDecoder::Open(clip);
    auto buffer = std::make_shared<SoundBuffer>();
    // A failure is not remembered, so a bad clip is opened again at each start.
    if (!decoder || !buffer->Fill(*decoder, clip->Seconds(), false)) return nullptr;
    return m_effects[clip] = std::move(buffer);
}

}  // namespace hexfront::platform
