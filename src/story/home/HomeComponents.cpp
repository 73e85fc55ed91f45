/*
 * Registers the home screen's component types, and EventButtonScript from the outgame folder, each
 * under a string equal to its class name. Renaming a class does not change its string.
 */
#include "story/home/HomeComponents.h"

#include "outgame/event/EventButtonScript.h"
#include "story/home/HomeOptionWindowScript.h"
#include "story/home/HomeScript.h"
#include "story/home/IdleMotion.h"
#include "story/home/SceneEditHomeCharaScript.h"

namespace hexfront {

void RegisterHomeComponents() {
    ComponentType::Register<EventButtonScript>("EventButtonScript");
    ComponentType::Register<HomeOptionWindowScript>("HomeOptionWindowScript");
    ComponentType::Register<HomeScript>("HomeScript");
    ComponentType::Register<IdleMotion>("IdleMotion");
    ComponentType::Register<SceneEditHomeCharaScript>("SceneEditHomeCharaScript");
}

}  // namespace hexfront
