/*
 * Registers the endless mode's components under their class names. RougeLikeNodeScript has no
 * header of its own here and comes in with the map's, and a new component of the mode needs its
 * own line to be registered with the others.
 */
#include "outgame/rougelike/RougeLikeComponents.h"

#include "outgame/rougelike/RougeLikeCardScript.h"
#include "outgame/rougelike/RougeLikeItemLibraryScript.h"
#include "outgame/rougelike/RougeLikeMapScript.h"
#include "outgame/rougelike/RougeLikeQuestScene.h"
#include "outgame/rougelike/RougeLikeTest.h"

namespace hexfront {

void RegisterRougeLikeComponents() {
    ComponentType::Register<RougeLikeCardScript>("RougeLikeCardScript");
    ComponentType::Register<RougeLikeItemLibraryScript>("RougeLikeItemLibraryScript");
    ComponentType::Register<RougeLikeMapScript>("RougeLikeMapScript");
    ComponentType::Register<RougeLikeNodeScript>("RougeLikeNodeScript");
    ComponentType::Register<RougeLikeQuestScene>("RougeLikeQuestScene");
    ComponentType::Register<RougeLikeTest>("RougeLikeTest");
}

}  // namespace hexfront
