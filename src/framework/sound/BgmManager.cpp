/*
 * Plays music through one audio source and writes volumes to the mixer. A new request stops the
 * pending one, and m_audioClip remembers the last loaded piece so that asking for it again needs
 * no load.
 */
#include "framework/sound/BgmManager.h"

#include "assets/StreamingAssetManager.h"
#include "framework/Kept.h"

namespace hexfront {

void BgmManager::Awake() {
    KeepAsOnly(*this, s_instance);
}

void BgmManager::SetVolume(std::string_view parameter, int volume) {
    constexpr float kRangeInDecibels = 40;
    const float fraction = Clamp01(static_cast<float>(volume) / 100);
    // Linear in decibels: 100 gives 0, 50 gives -20. Zero is a case of its own, since the formula
    // would stop at -40.
    GetAudioMixer().SetDecibels(
        parameter, fraction > 0 ? (fraction - 1) * kRangeInDecibels : AudioMixer::kSilentDecibels);
}

// A piece that is still loading must not cut in on one that was asked for after it.
void BgmManager::PlayBgm(std::string v, float rate, bool isLoop) {
    m_request.Stop();
    m_request = Run(PlayBgmCor(std::move(v), rate, isLoop));
}

void BgmManager::PlayBgmTransition(std::string v, float time) {
    PlayBgm(std::move(v));
    // Two fades would both write the volume. The new one starts at once, even while the piece is
    // loading.
    m_fade.Stop();
    m_fade = Run(TransitionCor(time));
}

Task BgmManager::PlayBgmCor(std::string name, float rate, bool isLoop) {
    if (!m_audioClip || m_audioClip->Name() != name) {
        Answer<AudioClipPtr> answer;
        StreamingAssetManager::GetInstance()->LoadBGM(name, answer);
        AudioClipPtr clip = co_await answer;
        // A failed load leaves the current music playing.
        if (!clip) co_return;
        m_audioClip = std::move(clip);
    }
    // A piece already playing keeps its pitch and looping; the new values are not applied.
    if (m_audioSource->Clip() == m_audioClip && m_audioSource->IsPlaying()) co_return;

    Log::Info("play");
    m_audioSource->SetClip(m_audioClip);
    m_audioSource->SetLooping(isLoop);
    m_audioSource->SetPitch(rate);
    m_audioSource->Play();
}

Task BgmManager::TransitionCor(float time) {
    return Tween(time, [this](float t) { m_audioSource->SetVolume(t); });
}

}  // namespace hexfront
