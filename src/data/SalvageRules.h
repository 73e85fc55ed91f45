#pragma once

#include "data/Ids.h"

namespace hexfront::salvage {

/// How often each pool is drawn, out of `kRateTotal`.
inline constexpr int kRateSSR = 70;
inline constexpr int kRateSR = 130;
inline constexpr int kRateR = 800;
inline constexpr int kRateTotal = kRateSSR + kRateSR + kRateR;

inline constexpr int kDiamondsPerDraw = 300;
inline constexpr int kTenDraws = 10;

/// The pool for a roll from 1 to `kRateTotal`: the lower, the rarer.
constexpr int RarityOf(int roll) {
    if (roll <= kRateSSR) return salvage_rarity::kSSR;
    return roll <= kRateSSR + kRateSR ? salvage_rarity::kSR : salvage_rarity::kR;
}

/// The highest roll of the draw at `index`. A ten-draw ends on SR or better, and the player's first on SSR.
constexpr int HighestRoll(int index, bool isFirstTenDraw) {
    if (index != kTenDraws - 1) return kRateTotal;
    return isFirstTenDraw ? 1 : kRateSSR + kRateSR;
}

}  // namespace hexfront::salvage
