#pragma once

#include <limits>

#include "data/Bounded.h"

/// The one curve that units, friendship and the player all climb: each step takes 100 more than the last.
namespace hexfront::level_curve {

inline constexpr int kNoCap = std::numeric_limits<int>::max();

/// What the next step takes after `steps` of them.
constexpr int Cost(int steps) {
    constexpr std::int64_t kIncrease = 100;
    return Saturate(kIncrease * (std::int64_t{steps} + 1));
}

/// What the first `steps` take together.
constexpr int Total(int steps) {
    return steps > 0 ? SaturatingMultiply(steps, Cost(steps) / 2) : 0;
}

struct Progress {
    int steps = 0;
    int rest = 0;  ///< The points left over.
    int cost = 0;  ///< Of the next step; 0 at the cap.
};

constexpr Progress Climb(int points, int mostSteps = kNoCap) {
    int steps = 0;
    while (steps < mostSteps && points >= Cost(steps)) points -= Cost(steps++);
    return {steps, points, steps < mostSteps ? Cost(steps) : 0};
}

}  // namespace hexfront::level_curve
