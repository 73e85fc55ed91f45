#pragma once

#include "data/FriendShipUtil.h"

namespace hexfront {

/// A total of friendship points as the gauges show it.
struct FriendShipProgress {
    explicit FriendShipProgress(int points)
        : level(FriendShipUtil::CalcLevel(points)),
          rest(FriendShipUtil::CalcHasPoint(points)),
          need(FriendShipUtil::CalcNeedNextLevelPoint(level)) {}

    bool IsMax() const { return level >= FriendShipUtil::limitLevel; }
    float Rate() const { return static_cast<float>(rest) / static_cast<float>(need); }

    int level;
    int rest;  ///< The points into the level.
    int need;  ///< All that the level takes.
};

}  // namespace hexfront
