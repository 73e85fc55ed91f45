#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace hexfront::platform {

/// Holds the frame rate by sleeping between frames. Frames are due at fixed steps, so that they do not drift;
/// a late frame is not made up for with hurried ones, and the steps begin again from it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Where the pacer reads the time and waits for it.
    struct Waiting {
        std::function<Clock::time_point()> now = Clock::now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    /// On the machine's clock.
    FramePacer();
    explicit FramePacer(Waiting waiting);

    /// Waits until the next frame is due, and answers the seconds since the last one began.
    float AwaitFrame(int framesPerSecond);

private:
    void StepFrom(Clock::time_point from, int rate);

    Waiting m_waiting;
    Clock::time_point m_began;
    Clock::time_point m_due;
    Clock::time_point m_steppedFrom;
    std::int64_t m_steps = 0;
    int m_rate = 0;
};

}  // namespace hexfront::platform
