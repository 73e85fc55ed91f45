/*
 * Registers the event screen and the scrolling banner under the names used for their components.
 */
#include "outgame/event/EventComponents.h"

#include "outgame/event/SceneEventQuest.h"
#include "outgame/event/ScrollBannar.h"

namespace hexfront {

void RegisterEventComponents() {
    ComponentType::Register<SceneEventQuest>("SceneEventQuest");
    ComponentType::Register<ScrollBannar>("ScrollBannar");
}

}  // namespace hexfront
