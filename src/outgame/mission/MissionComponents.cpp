/*
 * Ties the mission list's screen and its row to the names under which ComponentType registers
 * them.
 */
#include "outgame/mission/MissionComponents.h"

#include "outgame/mission/MissionListScript.h"
#include "outgame/mission/MissionNodeScript.h"

namespace hexfront {

void RegisterMissionComponents() {
    ComponentType::Register<MissionListScript>("MissionListScript");
    ComponentType::Register<MissionNodeScript>("MissionNodeScript");
}

}  // namespace hexfront
