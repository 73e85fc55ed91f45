#include "app/Components.h"

#include "engine/audio/AudioSystem.h"
#include "framework/FrameworkComponents.h"

namespace hexfront {

void RegisterComponents() {
    RegisterAudioComponents();
    RegisterFrameworkComponents();
}

}  // namespace hexfront
