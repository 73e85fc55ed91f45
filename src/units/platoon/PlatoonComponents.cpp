/*
 * Registers the four platoon component classes, each under a string spelled like its class.
 */
#include "units/platoon/PlatoonComponents.h"

#include "units/platoon/EditPlatoonScript.h"
#include "units/platoon/PlatoonListWindowManager.h"
#include "units/platoon/PlatoonNodeScript.h"
#include "units/platoon/PlatoonsWindowScript.h"

namespace hexfront {

// A component added to this list needs its header included above, since Register takes the type
// itself.
void RegisterPlatoonComponents() {
    ComponentType::Register<EditPlatoonScript>("EditPlatoonScript");
    ComponentType::Register<PlatoonListWindowManager>("PlatoonListWindowManager");
    ComponentType::Register<PlatoonNodeScript>("PlatoonNodeScript");
    ComponentType::Register<PlatoonsWindowScript>("PlatoonsWindowScript");
}

}  // namespace hexfront
