/*
 * Builds the GameRun object on first use, and again if the earlier one has been destroyed.
 */
#include "framework/GameRun.h"

namespace hexfront {

GameRun& GameRun::Get() {
    if (!s_instance) {
        const Ref<Object> object = Object::Create("GameRun");
        object->KeepAcrossScenes();
        s_instance = object->Add<GameRun>();
    }
    return *s_instance;
}

}  // namespace hexfront
