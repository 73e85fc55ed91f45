#include "app/Components.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldSystem.h"
#include "framework/FrameworkComponents.h"

namespace hexfront {

void RegisterComponents() {
    RegisterAudioComponents();
    RegisterWorldComponents();
    RegisterUiComponents();
    RegisterFrameworkComponents();
}

}  // namespace hexfront
