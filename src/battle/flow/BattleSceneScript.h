#pragma once

#include "framework/screens/SceneBaseScript.h"

namespace hexfront {

/// What the screen loader holds for the battle, which itself lives in its own scene.
class BattleSceneScript : public SceneBaseScript {};

}  // namespace hexfront
