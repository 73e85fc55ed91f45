#pragma once

#include <string>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace hexfront {

/// Plays one piece of music at a time, by name.
class BgmManager : public Component {
public:
    static void Describe(Fields<BgmManager>& fields) {
        fields.Add("audioSource", &BgmManager::m_audioSource);
    }
    static Ref<BgmManager> GetInstance() { return s_instance; }

    /// Plays `v` at the pitch `rate`, unless it is playing already.
    void PlayBgm(std::string v, float rate = 1, bool isLoop = true);
    /// The same, looping, while the volume rises from nothing over `time` seconds.
    void PlayBgmTransition(std::string v, float time);

    /// All three only hold the music where it is.
    void Pause() { m_audioSource->Pause(); }
    void Stop() { Pause(); }
    void StopDelay(float /*seconds*/) { Pause(); }
    void Resume() { m_audioSource->UnPause(); }

    bool IsReady() const { return !m_audioClip || m_audioClip->IsLoaded(); }

    static AudioMixer& GetAudioMixer() { return AudioMixer::Get(); }

    /// Writes one of the player's volumes, from 0 to 100, to the mixer's "Master", "BGM" or "SE".
    static void SetVolume(std::string_view parameter, int volume);

private:
    void Awake() override;
    Task PlayBgmCor(std::string name, float rate, bool isLoop);
    Task TransitionCor(float time);

    static inline Ref<BgmManager> s_instance;

    Ref<AudioSource> m_audioSource;
    /// The piece that was loaded last.
    AudioClipPtr m_audioClip;
    TaskHandle m_request;
    TaskHandle m_fade;
};

}  // namespace hexfront
