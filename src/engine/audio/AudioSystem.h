#pragma once

#include "engine/audio/AudioMixer.h"

namespace hexfront {

/// Keeps the audio device in step with the sources and the mixer.
class AudioSystem : public Service<AudioSystem> {
public:
    void Update();

private:
    AudioMixer m_mixer;
};

void RegisterAudioComponents();

}  // namespace hexfront
