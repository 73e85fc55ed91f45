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

/// A shell's flight over some cells. It moves once in each tenth of a second, and lands on the first step
/// that takes it all the way.
struct Flight {
    static Flight Direct(int length) { return {length > 0 ? 60 * length : 40}; }
    static Flight Arcing(int length) { return {600 + 130 * length}; }

    float Seconds() const;
    /// How much of its way the shell has come when that share of `Seconds` has passed.
    float WayAt(float progress) const;

    int milliseconds = 0;
};

/// What a hit takes from a unit. The attacker ignores `ignoreArmor` per cent of the armour, and a tenth of
/// the attack always gets through.
int CalcDamage(int atk, float spread, int def, int ignoreArmor);

/// What a hit from a gun of that calibre takes from an obstacle.
int CalcObstacleWear(float calibre);

}  // namespace hexfront
