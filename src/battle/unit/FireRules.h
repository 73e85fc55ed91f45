#pragma once

#include <functional>

#include "engine/core/Geometry.h"

// Where a shell lands, when, and what it does there.
namespace hexfront {

/// The fire rate of an ordinary shot: all of the attack, in per cent.
inline constexpr int kPlainFireRate = 100;

/// The first cell on the line of fire that `stops` the shell, or else the target. When the target itself does
/// not, the line is followed some way beyond it.
Vec2i TraceShot(Vec2i from, Vec2i target, const std::function<bool(Vec2i)>& stops);

/// The seconds that a shell flies over `length` cells, in whole tenths.
float DirectFlightTime(int length);
float ArcingFlightTime(int length);

/// What a hit takes from a unit. The attacker ignores `ignoreArmor` per cent of the armour, and a tenth of
/// the attack always gets through.
int CalcDamage(int atk, float spread, int def, int ignoreArmor);

/// What a hit from a gun of that calibre takes from an obstacle.
int CalcObstacleWear(float calibre);

}  // namespace hexfront
