/*
 * Registers six component classes of the item widgets, each under a string spelled like its class.
 */
#include "units/items/ItemComponents.h"

#include "units/items/ItemButtonScript.h"
#include "units/items/ItemDescriptView.h"
#include "units/items/ItemValueVIewerScript.h"
#include "units/items/ItemValueViewerListScript.h"
#include "units/items/NameTagItemButtonScript.h"
#include "units/items/SceneItemList.h"

namespace hexfront {

// The string is passed apart from the type, so renaming a class leaves its registered name as it
// was until the string is edited too.
void RegisterItemComponents() {
    ComponentType::Register<ItemButtonScript>("ItemButtonScript");
    ComponentType::Register<ItemDescriptView>("ItemDescriptView");
    ComponentType::Register<ItemValueVIewerScript>("ItemValueVIewerScript");
    ComponentType::Register<ItemValueViewerListScript>("ItemValueViewerListScript");
    ComponentType::Register<NameTagItemButtonScript>("NameTagItemButtonScript");
    ComponentType::Register<SceneItemList>("SceneItemList");
}

}  // namespace hexfront
