/*
 * Computes a frame's due time as a whole number of steps from a fixed start, sleeps until then,
 * and measures from one wake to the next. `StepFrom` moves that start when the rate changes or a
 * frame is late.
 */
#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hexfront::platform {

FramePacer::FramePacer()
    : FramePacer({.sleepUntil = [](Clock::time_point due) { std::this_thread::sleep_until(due); }}) {}

FramePacer::FramePacer(Waiting waiting)
    : m_waiting(std::move(waiting)), m_began(m_waiting.now()), m_due(m_began), m_steppedFrom(m_began) {}

float FramePacer::AwaitFrame(int framesPerSecond) {
    const int rate = std::max(framesPerSecond, 1);
    // `m_rate` begins at 0, so the first call always passes through here before the division
    // below.
    if (rate != m_rate) StepFrom(m_due, rate);
    // Counted from where the steps began, as a sum of rounded steps would drift.
    m_due = m_steppedFrom + Clock::duration(std::chrono::seconds(1)) * ++m_steps / m_rate;
    if (const Clock::time_point now = m_waiting.now(); m_due < now) StepFrom(m_due = now, rate);
    m_waiting.sleepUntil(m_due);
    const Clock::time_point last = std::exchange(m_began, m_waiting.now());
    return std::chrono::duration<float>(m_began - last).count();
}

void FramePacer::StepFrom(Clock::time_point from, int rate) {
    m_steppedFrom = from;
    m_steps = 0;
    m_rate = rate;
}

}  // namespace hexfront::platform
