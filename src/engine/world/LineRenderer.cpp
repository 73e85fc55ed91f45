#include "engine/world/LineRenderer.h"

#include "engine/world/WorldPainter.h"

namespace hexfront {
namespace {

/// At a sharp bend a joint reaches at most this many half widths out.
constexpr float kLongestMitre = 3;

/// The unit vector to the left of a segment as the camera sees it; zero for one that it sees as a point.
Vec3 LeftOf(Vec3 from, Vec3 to, const CameraView& view) {
    const Vec3 left = cross(view.LineOfSight(from), to - from);
    return length(left) > 0 ? normalize(left) : left;
}

/// Where the left edges of two segments meet, so that they neither gape nor overlap.
Vec3 Mitre(Vec3 before, Vec3 after) {
    constexpr float kLeastAgreement = 2 / (kLongestMitre * kLongestMitre);
    return (before + after) / std::max(1 + dot(before, after), kLeastAgreement);
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Include<WorldRenderer>()
        .Add("points", &LineRenderer::m_points)
        .Add("width", &LineRenderer::m_width)
        .Add("color", &LineRenderer::m_color)
        .Add("sprite", &LineRenderer::m_sprite)
        .MayBeEmpty()
        .Add("blend", &LineRenderer::m_blend);
}

void LineRenderer::Paint(WorldPainter& painter, const Affine& toView, int /*part*/) const {
    // Clamped, so that beyond either end lies a segment of no length, which has no say in the joint.
    const auto point = [&](std::ptrdiff_t i) {
        return toView.Point(m_points[static_cast<std::size_t>(std::clamp(i, {}, std::ssize(m_points) - 1))]);
    };
    const auto addCorner = [&](std::ptrdiff_t i, Vec2 fraction) {
        const Vec3 left = Mitre(LeftOf(point(i - 1), point(i), painter.View()),
                                LeftOf(point(i), point(i + 1), painter.View()));
        const Vec2 uv = m_sprite ? m_sprite->UvAt(m_sprite->Covered().At(fraction)) : Vec2(0);
        painter.AddCorner({point(i) + left * (m_width * (fraction.y - 0.5F)), m_color, uv});
    };

    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(m_points); ++i) {
        addCorner(i, {0, 0});
        addCorner(i + 1, {1, 0});
        addCorner(i + 1, {1, 1});
        addCorner(i, {0, 1});
        painter.PaintPolygon({m_sprite.get(), m_blend});
    }
}

}  // namespace hexfront
