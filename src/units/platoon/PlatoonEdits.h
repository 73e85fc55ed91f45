#pragma once

#include "player/PlatoonData.h"

// The two changes that a player makes to a platoon. Each answers whether it changed anything.
namespace hexfront {

/// Into the first empty slot, unless she is a member already.
bool AddMember(PlatoonData& platoon, int unitId);
/// The members behind her close the gap.
bool RemoveMember(PlatoonData& platoon, int slot);

}  // namespace hexfront
