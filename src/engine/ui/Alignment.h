#pragma once

#include "engine/core/Geometry.h"

namespace hexfront {

// clang-format off
enum class Alignment {
    TopLeft,    Top,    TopRight,
    Left,       Center, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

/// The share of the spare room that lies to the left of the content, and above it.
inline Vec2 LeadingShare(Alignment alignment) {
    const int index = std::clamp(static_cast<int>(alignment), 0, static_cast<int>(Alignment::BottomRight));
    return Vec2(index % 3, index / 3) * 0.5F;
}

/// The index of a vector's part.
enum Axis : int { kAxisX, kAxisY };

/// The way in which a slider or a scrollbar runs from its low end to its high one.
enum class Heading { Right, Left, Up, Down };

constexpr Axis AxisOf(Heading heading) {
    return heading == Heading::Right || heading == Heading::Left ? kAxisX : kAxisY;
}

/// Turns a fraction along the heading into one along its axis, and back.
constexpr float Along(Heading heading, float fraction) {
    return heading == Heading::Right || heading == Heading::Up ? fraction : 1 - fraction;
}

/// The part of the unit square between two fractions along the heading.
inline Rect Band(Heading heading, float from, float to) {
    Rect band{Vec2(0), Vec2(1)};
    band.min[AxisOf(heading)] = std::min(Along(heading, from), Along(heading, to));
    band.max[AxisOf(heading)] = std::max(Along(heading, from), Along(heading, to));
    return band;
}

}  // namespace hexfront
