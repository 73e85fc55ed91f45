/*
 * Registers the battle's component classes with the engine's ComponentType, each under a name by
 * which it can be identified at run time.
 */
#include "battle/BattleComponents.h"

#include "battle/board/Battlefield.h"
#include "battle/board/BoardUnitManager.h"
#include "battle/board/MapNode.h"
#include "battle/flow/BattleSceneScript.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/hud/BoardGameOptionWindowScript.h"
#include "battle/hud/CameraShake.h"
#include "battle/hud/CharaStatusDescriptWindow.h"
#include "battle/hud/DamageEffect.h"
#include "battle/hud/MainSkillButton.h"
#include "battle/hud/UnitUIScript.h"
#include "battle/hud/WaveEffectScript.h"
#include "battle/result/ResultViewScript.h"

namespace hexfront {

// The name is a string of its own beside the class, so renaming a class in code does not change
// the name it is registered under, and the two have to be kept in step by hand. A new battle
// component needs its header included above and a line here.
void RegisterBattleComponents() {
    ComponentType::Register<Battlefield>("Battlefield");
    ComponentType::Register<BoardUnitManager>("BoardUnitManager");
    ComponentType::Register<MapNode>("MapNode");
    ComponentType::Register<BattleSceneScript>("BattleSceneScript");
    ComponentType::Register<BoardGameManager>("BoardGameManager");
    ComponentType::Register<BattleSceneUIScript>("BattleSceneUIScript");
    ComponentType::Register<BoardGameOptionWindowScript>("BoardGameOptionWindowScript");
    ComponentType::Register<CameraShake>("CameraShake");
    ComponentType::Register<CharaStatusDescriptWindow>("CharaStatusDescriptWindow");
    ComponentType::Register<DamageEffect>("DamageEffect");
    ComponentType::Register<MainSkillButton>("MainSkillButton");
    ComponentType::Register<UnitUIScript>("UnitUIScript");
    ComponentType::Register<WaveEffectScript>("WaveEffectScript");
    ComponentType::Register<ResultViewScript>("ResultViewScript");
}

}  // namespace hexfront
