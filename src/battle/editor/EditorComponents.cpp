/*
 * Makes the map editor's two component types known to the engine, each under a text name.
 */
#include "battle/editor/EditorComponents.h"

#include "battle/editor/MapCreater.h"
#include "battle/editor/MapCreaterNode.h"

namespace hexfront {

void RegisterEditorComponents() {
    ComponentType::Register<MapCreater>("MapCreater");
    ComponentType::Register<MapCreaterNode>("MapCreaterNode");
}

}  // namespace hexfront
