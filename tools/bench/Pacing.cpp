/*
 * Runs the game at three frame rates in real time and reports how well the pacer keeps them and
 * what that costs in processor time. Each rate gets its own pacer and three seconds of frames,
 * while the game carries on from one rate to the next.
 */
#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "platform/FramePacer.h"

namespace hexfront::bench {
namespace {

/// Of every thread, the local server's among them.
double ProcessSeconds() {
    // Time spent asleep between frames does not count, and threads working at once add up, so the
    // share below can exceed 1.
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

Figures MeasurePacing() {
    using Clock = platform::FramePacer::Clock;
    constexpr int kSeconds = 3;
    Playthrough playthrough;
    Game& game = playthrough.GetGame();
    Figures figures;
    for (const int rate : {15, 30, 60}) {
        Time::SetTargetFrameRate(rate);
        // 45, 90 and 180 frames, with steps of about 66.7, 33.3 and 16.7 ms.
        const int frames = rate * kSeconds;
        const double step = 1.0 / rate;
        double worstGapError = 0;
        const double processorBefore = ProcessSeconds();
        const Clock::time_point start = Clock::now();
        platform::FramePacer pacer;
        // The window's loop, without the window.
        for (int frame = 0; frame < frames; ++frame) {
            const float seconds = pacer.AwaitFrame(Time::TargetFrameRate());
            // The first gap is counted from the pacer's start, not from a frame.
            if (frame > 0) worstGapError = std::max(worstGapError, std::abs(seconds - step));
            game.Frame(seconds);
            game.Draw();
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double processor = ProcessSeconds() - processorBefore;
        const std::string name = fmt::format("paced_{}", rate);
        // Frames over real time: 90 frames in 3.1 seconds would report about 29.
        figures.push_back({name + "_fps", frames / wall});
        figures.push_back({name + "_cpu_share", processor / wall});
        figures.push_back({name + "_cpu_ms_per_frame", processor * 1000 / frames});
        figures.push_back({name + "_worst_gap_error_ms", worstGapError * 1000});
    }
    return figures;
}

}  // namespace hexfront::bench
