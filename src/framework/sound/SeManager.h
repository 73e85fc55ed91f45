#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace hexfront {

/// Plays sound effects by name, over one another. Repeats of one effect are spaced out, so that a volley does
/// not stack into a single loud bang.
class SeManager : public Component {
public:
    static void Describe(Fields<SeManager>& fields) {
        fields.Add("defaultSource", &SeManager::defaultSource).MayBeEmpty();
    }
    static Ref<SeManager> GetInstance() { return s_instance; }

    void PlaySe(std::string v) { Run(PlaySeCor(std::move(v), false)); }
    void PlaySeRandomPitch(std::string v) { Run(PlaySeCor(std::move(v), true)); }

    void PlayDecide() { PlaySe("decide"); }
    void PlayCancel();
    void PlaySelect() { PlaySe("expup"); }
    void PlayExpUp() { PlaySe("expup"); }
    void PlayLevelUp() { PlaySe("levelup"); }
    void PlaySelect2() { PlaySe("select4"); }
    void PlayOnGround() { PlaySeRandomPitch("onground"); }
    void PlayExplosion() { PlaySeRandomPitch("explosion"); }
    void PlayShot() { PlaySeRandomPitch("hit2"); }
    void PlayCannon() { PlaySeRandomPitch("cannon"); }

    void SetAudioMixerGroup(MixerGroup group) { defaultSource->SetGroup(group); }

    /// Makes a source for the effects, unless the scene gave one.
    void Setup();

private:
    struct _Info {
        AudioClipPtr Clip;
        bool IsDone = false;
        /// The frames it has waited at the head of its queue.
        int FrameCount = 0;
    };

    static constexpr int delayFrameCount = 1;
    static constexpr std::size_t maxQueudItemCount = 24;

    void Awake() override;
    void Start() override { Run(FrameStepCor()); }

    Task PlaySeCor(std::string name, bool isRandomPitch);
    void PlaySE(const std::string& name, const AudioClipPtr& clip, bool isRandomPitch);
    Task FrameStepCor();
    void Advance(std::deque<_Info>& queue);

    static inline Ref<SeManager> s_instance;

    Ref<AudioSource> defaultSource;
    std::map<std::string, std::deque<_Info>> table;
};

}  // namespace hexfront
