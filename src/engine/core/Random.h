#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace hexfront {

/// The game's one dice cup. The same seed gives the same numbers on every machine.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    static void Seed(std::uint64_t seed) { Get().m_state = seed; }

    /// From `low` up to but not including `high`; `low` when that leaves no choice.
    static int Range(int low, int high);

    /// From `low` to `high`, both included.
    static float Range(float low, float high);

    static Vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t m_state;
};

}  // namespace hexfront
