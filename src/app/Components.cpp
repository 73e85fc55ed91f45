#include "app/Components.h"

#include "app/WidgetGallery.h"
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
    ComponentType::Register<WidgetGallery>("WidgetGallery");
}

}  // namespace hexfront
