#pragma once

#include "player/PlatoonData.h"

namespace hexfront {

/// Makes these units the first platoon, granting those that are not owned, and hands it and the quest to the
/// coming battle as the sortie screen would. Quest 0 is the endless mode.
void ArrangeSortie(int questId, const PlatoonData::Members& members);

}  // namespace hexfront
