#pragma once

#include "engine/task/Task.h"

namespace hexfront {

/// Asks the server whether this app and its resources may still play, tells the player if not, and acts on
/// it. True when the game must stop and the title is opening. Stale resources restart the game and answer
/// false, so that a store can still be made in the same step.
TaskOf<bool> CheckVersionCor();

}  // namespace hexfront
