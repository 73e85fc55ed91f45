/*
 * Enters the components of the salvage screen and the fishing scene in the engine's register, each
 * under a name given as text.
 */
#include "outgame/salvage/SalvageComponents.h"

#include "outgame/salvage/FishingRodScript.h"
#include "outgame/salvage/GachaAnimationScript.h"
#include "outgame/salvage/GachaButtonScript.h"
#include "outgame/salvage/GachaEffectScript.h"
#include "outgame/salvage/GachaItemScript.h"
#include "outgame/salvage/GachaResultViewScript.h"
#include "outgame/salvage/GachaSceneScript.h"
#include "outgame/salvage/SceneFishingScript.h"

namespace hexfront {

// Nothing ties a name to its class but its line here: a renamed class would still compile with the
// old text. A further component needs its header above and a line of its own.
void RegisterSalvageComponents() {
    ComponentType::Register<FishingRodScript>("FishingRodScript");
    ComponentType::Register<GachaAnimationScript>("GachaAnimationScript");
    ComponentType::Register<GachaButtonScript>("GachaButtonScript");
    ComponentType::Register<GachaEffectScript>("GachaEffectScript");
    ComponentType::Register<GachaItemScript>("GachaItemScript");
    ComponentType::Register<GachaResultViewScript>("GachaResultViewScript");
    ComponentType::Register<GachaSceneScript>("GachaSceneScript");
    ComponentType::Register<SceneFishingScript>("SceneFishingScript");
}

}  // namespace hexfront
