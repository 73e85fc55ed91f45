/*
 * Registers the component types of the roster screens, each under the name of its class.
 */
#include "units/roster/RosterComponents.h"

#include "units/roster/LibrarySceneScript.h"
#include "units/roster/NodeScript.h"
#include "units/roster/StickCharaNodeScript.h"
#include "units/roster/UnitInfiniteScroll.h"
#include "units/roster/UnitLibraryScene.h"
#include "units/roster/UnitListScene.h"
#include "units/roster/UnitListScript.h"

namespace hexfront {

// `UnitBrowserScene` is not in the list because it has pure virtual methods and cannot be created.
// The two screens derived from it are registered instead.
void RegisterRosterComponents() {
    ComponentType::Register<LibrarySceneScript>("LibrarySceneScript");
    ComponentType::Register<NodeScript>("NodeScript");
    ComponentType::Register<StickCharaNodeScript>("StickCharaNodeScript");
    ComponentType::Register<UnitInfiniteScroll>("UnitInfiniteScroll");
    ComponentType::Register<UnitLibraryScene>("UnitLibraryScene");
    ComponentType::Register<UnitListScene>("UnitListScene");
    ComponentType::Register<UnitListScript>("UnitListScript");
}

}  // namespace hexfront
