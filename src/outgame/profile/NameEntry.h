#pragma once

#include "engine/task/Task.h"

namespace hexfront {

/// Asks for the player's name, and takes it as it is typed.
Task EnterPlayerNameCor();

}  // namespace hexfront
