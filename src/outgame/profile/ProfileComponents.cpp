/*
 * Ties SceneProfileScript to the name under which ComponentType registers it.
 */
#include "outgame/profile/ProfileComponents.h"

#include "outgame/profile/SceneProfileScript.h"

namespace hexfront {

void RegisterProfileComponents() {
    ComponentType::Register<SceneProfileScript>("SceneProfileScript");
}

}  // namespace hexfront
