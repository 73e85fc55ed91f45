/*
 * Works out a shot: TraceShot samples the line of fire for the cell that is hit, Flight times the
 * shell in tenths of a second, and the damage functions size the harm.
 */
#include "battle/unit/FireRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/Bounded.h"
#include "data/MapPos.h"

namespace hexfront {
namespace {

constexpr int kStepMilliseconds = 100;

float StepCount(int milliseconds) {
    const int steps = (milliseconds + kStepMilliseconds - 1) / kStepMilliseconds;
    return static_cast<float>(steps);
}

}  // namespace

Vec2i TraceShot(Vec2i from, Vec2i target, const std::function<bool(Vec2i)>& stops) {
    constexpr float kStride = 0.5F;
    const Vec2 start = MapPos::To3DPos(from.x, from.y, 1);
    const Vec2 line = MapPos::To3DPos(target.x, target.y, 1) - start;
    // The first sample is the shooter's own cell, so `stops` is asked about it too.
    for (float travelled = 0; travelled < dot(line, line); travelled += kStride) {
        const Vec2i cell = MapPos::ToMapPos(start + normalize(line) * travelled, 1);
        if (stops(cell)) return cell;
    }
    return target;
}

float Flight::Seconds() const {
    return StepCount(milliseconds) / 10;
}

float Flight::WayAt(float progress) const {
    // Direct(3) takes 180 ms, rounded up to 2 steps: at half progress the way is 100/180, at the
    // end 200/180, clamped to 1.
    const float steps = std::floor(progress * StepCount(milliseconds));
    return Clamp01(steps * kStepMilliseconds / static_cast<float>(milliseconds));
}

int CalcDamage(int atk, float spread, int def, int ignoreArmor) {
    const int armour = PercentOf(def, 100 - std::clamp(ignoreArmor, 0, 100));
    // With atk 100, spread 1 and armour 160 the difference is -60, so 10 gets through; below atk
    // 10 that floor is 0.
    return std::max(Truncate(spread * static_cast<float>(atk)) - armour, atk / 10);
}

int CalcObstacleWear(float calibre) {
    constexpr std::array kCalibres{30.F, 90.F, 120.F};
    // A calibre equal to a bound counts as past it: 29 gives 0, 30 gives 1, 120 gives 3.
    return static_cast<int>(std::ranges::upper_bound(kCalibres, calibre) - kCalibres.begin());
}

}  // namespace hexfront
