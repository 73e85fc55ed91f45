#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Everywhere in the engine x runs right, y up and z away from the viewer, and angles are in degrees.
namespace hexfront {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Quat = glm::quat;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;
using glm::normalize;

inline constexpr float kPi = 3.14159265F;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.F, 1.F);
}

/// The straight line from `from` to `to`. At 1 it is exactly `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// Turns about z first, then x, then y.
Quat Euler(float x, float y, float z);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    /// The smallest rectangle that holds the x and y of every point. There must be one at least.
    template <class Points>
    static Rect Around(const Points& points) {
        Rect around{*points.begin(), *points.begin()};
        for (const Vec2 point : points) around = {glm::min(around.min, point), glm::max(around.max, point)};
        return around;
    }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point that lies the given fractions of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the three axes and the origin.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    /// Scales, then turns, then moves.
    static Affine From(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
    Vec3 Point(Vec2 p) const { return origin + x * p.x + y * p.y; }

    /// The way back. A map that flattens z still has one within its plane; any other flat map takes every
    /// point back to the origin.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
};

}  // namespace hexfront
