#include "platform/DeviceClock.h"

#include <cstdint>
#include <ctime>

namespace hexfront::platform {
namespace {

using std::chrono::floor;

// A 32-bit C library counts its seconds in 32 bits unless the build asks for 64, and those run out in January
// 2038, when the clock and every reset of the days would go wrong. The standard library's own clock still
// counts in 32 bits there, so the time is read from the C library itself.
static_assert(sizeof(std::time_t) >= sizeof(std::int64_t), "the device's clock needs 64-bit seconds");

DateTime MachineTime() {
    constexpr int kFirstYear = 1900;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return DateTime(kFirstYear + local.tm_year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec) +
           floor<DateTime::Duration>(std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace

DateTime DeviceClock::Now() const {
    return (m_start ? *m_start + floor<DateTime::Duration>(m_ticked.load()) : MachineTime()) + m_moved.load();
}

void DeviceClock::Tick(float seconds) {
    m_ticked = m_ticked.load() +
               std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace hexfront::platform
