/*
 * Enters the board unit, its figure and the components of the skill buttons and windows in the
 * engine's component registry, each under a name of its own.
 */
#include "battle/unit/BoardUnitComponents.h"

#include "battle/figure/SDAnimScript.h"
#include "battle/skills/BoardSelectTargetWindowScript.h"
#include "battle/skills/BoardSkillButtonScript.h"
#include "battle/skills/BoardSkillDescriptWindowScript.h"
#include "battle/skills/BoardSkillEffectWindow.h"
#include "battle/unit/BoardGameUnitScript.h"

namespace hexfront {

void RegisterBoardUnitComponents() {
    // The names are plain strings, so renaming a class does not change the name it is registered
    // under.
    ComponentType::Register<BoardGameUnitScript>("BoardGameUnitScript");
    ComponentType::Register<SDAnimScript>("SDAnimScript");
    ComponentType::Register<BoardSkillButtonScript>("BoardSkillButtonScript");
    ComponentType::Register<BoardSkillDescriptWindowScript>("BoardSkillDescriptWindowScript");
    ComponentType::Register<BoardSelectTargetWindowScript>("BoardSelectTargetWindowScript");
    ComponentType::Register<BoardSkillEffectWindow>("BoardSkillEffectWindow");
}

}  // namespace hexfront
