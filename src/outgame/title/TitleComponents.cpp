/*
 * Ties the title's component classes to text names in a single call; a class and its name are
 * paired by hand, one line for each.
 */
#include "outgame/title/TitleComponents.h"

#include "outgame/title/CheckPolicyWindowScript.h"
#include "outgame/title/FixedLook.h"
#include "outgame/title/SceneLogin.h"
#include "outgame/title/SceneLoginBonus.h"

namespace hexfront {

void RegisterTitleComponents() {
    ComponentType::Register<CheckPolicyWindowScript>("CheckPolicyWindowScript");
    ComponentType::Register<FixedLook>("FixedLook");
    ComponentType::Register<SceneLogin>("SceneLogin");
    ComponentType::Register<SceneLoginBonus>("SceneLoginBonus");
}

}  // namespace hexfront
