/*
 * Passes each click to SceneLoader::CallBack with the button's index and -1 as second value.
 */
#include "framework/screens/ExButton.h"

#include "framework/screens/SceneLoader.h"

namespace hexfront {

void ExButton::SendEvent() {
    if (type == ButtonEventType::None) Log::Error("Error!{}", GetObject().Name());
    SceneLoader::CallBack(type, index, -1);
}

}  // namespace hexfront
