#include "battle/unit/FireRules.h"

#include <algorithm>
#include <array>

#include "data/Bounded.h"
#include "data/MapPos.h"

namespace hexfront {
namespace {

float InWholeTenths(int milliseconds) {
    const int tenths = std::max(1, (milliseconds + 99) / 100);
    return static_cast<float>(tenths) / 10;
}

}  // namespace

Vec2i TraceShot(Vec2i from, Vec2i target, const std::function<bool(Vec2i)>& stops) {
    constexpr float kStride = 0.5F;
    const Vec2 start = MapPos::To3DPos(from.x, from.y, 1);
    const Vec2 line = MapPos::To3DPos(target.x, target.y, 1) - start;
    for (float travelled = 0; travelled < dot(line, line); travelled += kStride) {
        const Vec2i cell = MapPos::ToMapPos(start + normalize(line) * travelled, 1);
        if (stops(cell)) return cell;
    }
    return target;
}

float DirectFlightTime(int length) {
    return InWholeTenths(60 * length);
}

float ArcingFlightTime(int length) {
    return InWholeTenths(600 + 130 * length);
}

int CalcDamage(int atk, float spread, int def, int ignoreArmor) {
    const int armour = PercentOf(def, 100 - std::clamp(ignoreArmor, 0, 100));
    return std::max(Truncate(spread * static_cast<float>(atk)) - armour, atk / 10);
}

int CalcObstacleWear(float calibre) {
    constexpr std::array kCalibres{30.F, 90.F, 120.F};
    return static_cast<int>(std::ranges::upper_bound(kCalibres, calibre) - kCalibres.begin());
}

}  // namespace hexfront
