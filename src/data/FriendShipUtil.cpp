/*
 * Reads a friendship level and its progress off the shared level curve, climbing again from the
 * total points on each call. For example, 350 points pay 100 and 200, giving level 2 with 50 left
 * towards 300.
 */
#include "data/FriendShipUtil.h"

#include "data/LevelCurve.h"
#include "player/UnitData.h"

namespace hexfront {

int FriendShipUtil::CalcLevel(int exp) {
    return level_curve::Climb(exp, limitLevel).steps;
}

int FriendShipUtil::CalcLevel(const UnitData& data) {
    return CalcLevel(data.friendShipPoint);
}

int FriendShipUtil::CalcHasPoint(int exp) {
    return level_curve::Climb(exp, limitLevel).rest;
}

int FriendShipUtil::CalcNeedRemainPoint(int exp) {
    return level_curve::Climb(exp, limitLevel).cost;
}

int FriendShipUtil::CalcNeedNextLevelPoint(int level) {
    return level_curve::Cost(level);
}

int FriendShipUtil::GetMaxExp() {
    return level_curve::Total(limitLevel);
}

}  // namespace hexfront
