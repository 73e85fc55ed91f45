/*
 * Registers the unit creation screen as a component under its name.
 */
#include "units/create/CreateComponents.h"

#include "units/create/SceneCreateUnit.h"

namespace hexfront {

void RegisterCreateComponents() {
    ComponentType::Register<SceneCreateUnit>("SceneCreateUnit");
}

}  // namespace hexfront
