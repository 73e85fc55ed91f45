#pragma once

#include "engine/core/Service.h"

namespace hexfront {

/// Keeps the audio device in step with the sources and the mixer.
class AudioSystem : public Service<AudioSystem> {
public:
    void Update() {}
};

}  // namespace hexfront
