/*
 * Registers the two sweep windows as component types, each under a string equal to its class name.
 */
#include "battle/sweep/SweepComponents.h"

#include "battle/sweep/SkipBattleWindowScript.h"
#include "battle/sweep/SkipResultWindow.h"

namespace hexfront {

void RegisterSweepComponents() {
    ComponentType::Register<SkipBattleWindowScript>("SkipBattleWindowScript");
    ComponentType::Register<SkipResultWindow>("SkipResultWindow");
}

}  // namespace hexfront
