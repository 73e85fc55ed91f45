/*
 * Ties the gift list's row and its screen to the names under which ComponentType registers them.
 */
#include "outgame/gift/GiftComponents.h"

#include "outgame/gift/GiftBoxNodeScript.h"
#include "outgame/gift/GiftBoxSceneScript.h"

namespace hexfront {

void RegisterGiftComponents() {
    ComponentType::Register<GiftBoxNodeScript>("GiftBoxNodeScript");
    ComponentType::Register<GiftBoxSceneScript>("GiftBoxSceneScript");
}

}  // namespace hexfront
