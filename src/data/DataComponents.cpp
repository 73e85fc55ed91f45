/*
 * Registers the holder of the master tables as a component type by name.
 */
#include "data/DataComponents.h"

#include "data/LocalDBAccesser.h"
#include "engine/scene/ComponentType.h"

namespace hexfront {

void RegisterDataComponents() {
    ComponentType::Register<LocalDBAccesser>("LocalDBAccesser");
}

}  // namespace hexfront
