#pragma once

#include <array>

#include "assets/GameConstance.h"

namespace hexfront {

struct UnitData;

/// How the quest screens hand the coming battle to the loading screen and the battle.
struct QuestDataReceiver {
    /// Owned units by slot, null for an empty one.
    using Team = std::array<const UnitData*, GameConstance::PLATOON_MEMBER_NUM>;

    static inline int QuestId = 0;
    static inline int teamIndex = 0;
    static inline Team PlatoonUnitDatum{};
    static inline bool IsRougeLike = false;
};

}  // namespace hexfront
