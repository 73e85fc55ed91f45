#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/Geometry.h"
#include "engine/task/Waits.h"

namespace hexfront {

/// The game's one timed motion. Once a frame, the first time at once, it adds the frame's time and calls
/// `apply` with the progress, which ends at exactly 1. An `apply` that answers false ends it early.
///
/// `clock` gives the seconds of a frame, for motions that run on a time of their own.
template <std::invocable<float> Apply, class Clock = float (*)()>
Task Tween(float seconds, Apply apply, Clock clock = &Time::Delta) {
    for (float elapsed = clock();; elapsed += clock()) {
        const float progress = seconds > 0 ? Clamp01(elapsed / seconds) : 1;
        if constexpr (std::is_void_v<std::invoke_result_t<Apply&, float>>) {
            apply(progress);
        } else if (!apply(progress)) {
            co_return;
        }
        if (progress >= 1) co_return;
        co_await NextFrame();
    }
}

}  // namespace hexfront
