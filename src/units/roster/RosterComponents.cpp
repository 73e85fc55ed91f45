#include "units/roster/RosterComponents.h"

#include "units/roster/NodeScript.h"
#include "units/roster/StickCharaNodeScript.h"
#include "units/roster/UnitInfiniteScroll.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {

void RegisterRosterComponents() {
    ComponentType::Register<NodeScript>("NodeScript");
    ComponentType::Register<StickCharaNodeScript>("StickCharaNodeScript");
    ComponentType::Register<UnitInfiniteScroll>("UnitInfiniteScroll");
    ComponentType::Register<UnitListScript>("UnitListScript");
}

}  // namespace hexfront
