#include "engine/core/Random.h"

namespace hexfront {

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams.
std::uint32_t Random::Next() {
    std::uint64_t mixed = m_state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint32_t>(std::int64_t{high} - low);
    // The few draws that would favour the low numbers are thrown back.
    const std::uint32_t unfair = (0U - span) % span;
    std::uint32_t draw = Get().Next();
    while (draw < unfair) draw = Get().Next();
    return static_cast<int>(std::int64_t{low} + draw % span);
}

float Random::Range(float low, float high) {
    constexpr float kLargest24Bit = (1 << 24) - 1;
    return Lerp(low, high, static_cast<float>(Get().Next() >> 8) / kLargest24Bit);
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.F, 1.F), Range(-1.F, 1.F), Range(-1.F, 1.F)};
        if (dot(point, point) <= 1) return point;
    }
}

}  // namespace hexfront
