/*
 * Registers ConnectionManager with the component system under its own name.
 */
#include "player/PlayerComponents.h"

#include "engine/scene/ComponentType.h"
#include "player/ConnectionManager.h"

namespace hexfront {

void RegisterPlayerComponents() {
    ComponentType::Register<ConnectionManager>("ConnectionManager");
}

}  // namespace hexfront
