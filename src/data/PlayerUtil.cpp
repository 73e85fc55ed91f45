/*
 * Each answer climbs the shared level curve afresh from the total experience; completed steps
 * count from 0.
 */
#include "data/PlayerUtil.h"

#include "data/LevelCurve.h"

namespace hexfront {

int PlayerUtil::CalcLevel(int exp) {
    return level_curve::Climb(exp).steps + 1;
}

int PlayerUtil::CalcHasExp(int exp) {
    return level_curve::Climb(exp).rest;
}

int PlayerUtil::CalcNeedExp(int exp) {
    return level_curve::Climb(exp).cost;
}

}  // namespace hexfront
