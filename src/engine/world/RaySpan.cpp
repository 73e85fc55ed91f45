/*
 * Clips a ray against one half-space after another, raising the entry or lowering the exit. Slabs
 * and polygons both come down to KeepBehind, so the order of the calls does not matter.
 */
#include "engine/world/RaySpan.h"

namespace hexfront {
namespace {

// Less than any entry, which starts at 0 and only grows, so no later side can undo a miss.
constexpr float kMissed = -1;

/// Twice the polygon's area; negative when its corners go clockwise.
float SignedDoubleArea(std::span<const Vec2> polygon) {
    float sum = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i - 1] - polygon[0];
        const Vec2 b = polygon[i] - polygon[0];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

}  // namespace

void RaySpan::KeepBetween(Vec3 axis, float low, float high) {
    KeepBehind(axis, high);
    KeepBehind(-axis, -low);
}

void RaySpan::KeepOver(std::span<const Vec2> polygon) {
    const float area = SignedDoubleArea(polygon);
    if (area == 0) m_exit = kMissed;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        const Vec2 outwards = area > 0 ? Vec2(edge.y, -edge.x) : Vec2(-edge.y, edge.x);
        KeepBehind({outwards, 0}, dot(outwards, polygon[i]));
    }
}

void RaySpan::KeepBehind(Vec3 outwards, float limit) {
    // With z kept from -2 to 0, a ray from z = -10 along +z gets exit 10 / 1 = 10 and entry -8 /
    // -1 = 8. The length of `outwards` cancels in the division, so it need not be 1.
    const float room = limit - dot(outwards, m_origin);
    const float pace = dot(outwards, m_direction);
    if (pace > 0) {
        m_exit = std::min(m_exit, room / pace);
    } else if (pace < 0) {
        m_entry = std::max(m_entry, room / pace);
    } else if (room < 0) {
        m_exit = kMissed;
    }
}

}  // namespace hexfront
