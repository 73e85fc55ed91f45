#include "platform/DeviceClock.h"

#include <ctime>

namespace hexfront::platform {
namespace {

using std::chrono::floor;

DateTime MachineTime() {
    constexpr int kFirstYear = 1900;
    const auto now = floor<DateTime::Duration>(std::chrono::system_clock::now());
    const auto second = floor<std::chrono::seconds>(now);
    const std::time_t stamp = std::chrono::system_clock::to_time_t(second);
    std::tm local{};
    localtime_r(&stamp, &local);
    return DateTime(kFirstYear + local.tm_year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec) +
           (now - second);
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
