#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "engine/core/DateTime.h"

namespace hexfront::platform {

/// The wall clock of the device and of the local server. Any thread may read it.
class DeviceClock {
public:
    /// The machine's local time or, given a start, a clock that runs with the game's frames instead.
    explicit DeviceClock(std::optional<DateTime> start = std::nullopt) : m_start(start) {}

    DateTime Now() const;

    /// Counts one frame. Only a clock with a start of its own heeds it.
    void Tick(float seconds);

    /// Puts the clock forward.
    void MoveOn(DateTime::Duration duration) { m_moved = m_moved.load() + duration; }

private:
    const std::optional<DateTime> m_start;
    std::atomic<std::chrono::nanoseconds> m_ticked{};
    std::atomic<DateTime::Duration> m_moved{};
};

}  // namespace hexfront::platform
