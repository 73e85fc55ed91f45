/*
 * Turns sprites and convex polygons in view space into triangles on the draw list. Begin must come
 * first, as it fixes the list, the view and the lights that all later painting uses. PaintSprite
 * cuts its picture into cells and sends each through AddCorner and PaintPolygon, which lights the
 * corners, clips them at the near plane, projects them and adds a fan of triangles.
 */
#include "engine/world/WorldPainter.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/world/Camera.h"
#include "engine/world/PointLight.h"

namespace hexfront {
namespace {

constexpr std::array kUnitSquare{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

// Counts along each side, so a sprite becomes at most 24 * 24 = 576 cells.
constexpr int kMostCuts = 24;
constexpr float kToleratedWarpPixels = 1;
constexpr float kCutsPerLightRange = 6;

// Needs at least one vertex. It compares bounding rectangles, so a polygon that merely passes near
// a corner of the area may still count as inside.
bool IsOutside(const Rect& area, std::span<const Vertex> vertices) {
    Rect around{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        around = {glm::min(around.min, vertex.position), glm::max(around.max, vertex.position)};
    }
    return area.Intersection(around).IsEmpty();
}

}  // namespace

void WorldPainter::Begin(const Camera& camera, DrawList& list) {
    m_list = &list;
    m_view = camera.View();
    m_ambientLight = camera.AmbientLight();
    m_lights.clear();
    for (const PointLight* light : Listing<PointLight>::All()) {
        // LightAt and CountCuts divide by the range, so a range of 0 must not get in.
        if (!light->IsRunning() || light->Range() <= 0) continue;
        m_lights.push_back({m_view.toView.Point(light->GetObject().WorldPosition()), light->Range(),
                            light->GetColor() * light->Intensity()});
    }

    list.SetClip(m_view.pixels);
    if (const std::optional<Color>& background = camera.Background()) {
        const auto at = [&](std::size_t i) {
            return Vertex{m_view.pixels.At(kUnitSquare[i]), Color32::From(*background)};
        };
        list.AddQuad(nullptr, Blend::Alpha, {at(0), at(1), at(2), at(3)});
    }
}

void WorldPainter::PaintSprite(const Look& look, const Affine& place, Color color) {
    const Sprite& sprite = *look.sprite;
    const Rect& covered = sprite.Covered();
    const Vec2 size = sprite.Size() / sprite.PixelsPerUnit();
    // Only the covered part of the sprite is painted, but it is placed from the pivot of the
    // whole, so trimming does not shift the picture.
    const Vec3 corner = place.Point((covered.min - sprite.Pivot()) * size);
    const Vec3 across = place.x * (covered.Width() * size.x);
    const Vec3 up = place.y * (covered.Height() * size.y);

    const int cuts = CountCuts(look, corner, across, up);
    const float step = 1 / static_cast<float>(cuts);
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            for (const Vec2 offset : kUnitSquare) {
                const Vec2 at = (Vec2(column, row) + offset) * step;
                AddCorner({corner + across * at.x + up * at.y, color, sprite.UvAt(covered.At(at))});
            }
            PaintPolygon(look);
        }
    }
}

// The renderer spreads texture and colour evenly over a triangle. A sprite that recedes would look folded,
// and a light would miss the middle of a large one, so those are cut into a grid.
int WorldPainter::CountCuts(const Look& look, Vec3 corner, Vec3 across, Vec3 up) const {
    // How far the depth can change over the sprite. It is 0 when the sprite is parallel to the
    // view plane, and then one cell is enough unless light varies over it.
    const float recession = m_view.isPerspective ? std::abs(across.z) + std::abs(up.z) : 0;
    if (recession == 0 && !look.isLit) return 1;

    const float extent = std::max(length(across), length(up));
    // The depth of the nearest of the four corners, held at the near plane because nothing before
    // that is painted.
    const float nearest =
        std::max(corner.z + std::min(across.z, 0.F) + std::min(up.z, 0.F), m_view.nearDepth);
    const float warpPixels = extent * m_view.PixelsPerUnit(nearest) * recession / (4 * nearest);
    // The warp within a cell falls with the square of the cuts, hence the root: 9 pixels of warp
    // give 3, which the return below makes 4.
    float cuts = std::sqrt(warpPixels / kToleratedWarpPixels);
    if (look.isLit) {
        // A lit sprite 2 units long beside a light of range 3 asks for 6 * 2 / 3 = 4. The smallest
        // range decides, however far off that light is.
        for (const Light& light : m_lights) cuts = std::max(cuts, kCutsPerLightRange * extent / light.range);
    }
    // Compared before the cast, so that a huge value never reaches the int.
    return cuts < kMostCuts ? static_cast<int>(cuts) + 1 : kMostCuts;
}

void WorldPainter::PaintPolygon(const Look& look) {
    if (look.isLit) {
        // Must come before projection, which drops the view-space positions. Corners made by
        // clipping then blend colours that are already lit.
        for (Corner& corner : m_corners) corner.color = corner.color * LightAt(corner.position);
    }
    ProjectCorners();
    // Emptied before the early return, or a polygon out of sight would leak its corners into the
    // next one.
    m_corners.clear();
    if (m_vertices.size() < 3 || IsOutside(m_view.pixels, m_vertices)) return;

    const std::size_t indexCount = (m_vertices.size() - 2) * 3;
    // The fan only grows and is shared by all polygons, since its indices depend on nothing but
    // the count. Four vertices take the first six: 0 1 2, 0 2 3. This relies on the polygon being
    // convex.
    while (m_fan.size() < indexCount) {
        const auto triangle = static_cast<std::uint32_t>(m_fan.size() / 3);
        m_fan.insert(m_fan.end(), {0, triangle + 1, triangle + 2});
    }
    const Texture* texture = look.sprite != nullptr ? &look.sprite->GetTexture() : nullptr;
    m_list->AddTriangles(texture, look.blend, m_vertices, std::span(m_fan).first(indexCount));
}

Color WorldPainter::LightAt(Vec3 position) const {
    Color sum = m_ambientLight;
    for (const Light& light : m_lights) {
        // 1 at the light and 0 from its range outwards. At a quarter of the range it is 0.75,
        // which smoothstep lifts to about 0.84.
        const float closeness = Clamp01(1 - distance(position, light.position) / light.range);
        sum = sum + light.color * glm::smoothstep(0.F, 1.F, closeness);
    }
    return sum.WithAlpha(1);
}

// What lies before the near plane is cut off, with a new corner wherever an edge crosses it.
void WorldPainter::ProjectCorners() {
    m_vertices.clear();
    const auto project = [this](const Corner& corner) {
        m_vertices.push_back({m_view.Project(corner.position), Color32::From(corner.color), corner.uv});
    };
    // Starting from the last corner includes the closing edge. There must be at least one corner.
    const Corner* from = &m_corners.back();
    for (const Corner& to : m_corners) {
        const bool isSeen = to.position.z >= m_view.nearDepth;
        if (isSeen != (from->position.z >= m_view.nearDepth)) {
            // The two ends lie on different sides, so the divisor is never 0. With the near plane
            // at 1, an edge from z = 0 to z = 4 is cut at t = 0.25.
            const float t = (m_view.nearDepth - from->position.z) / (to.position.z - from->position.z);
            // Sets z to the near depth itself, free of the rounding of the blend.
            project({Vec3(Vec2(Lerp(from->position, to.position, t)), m_view.nearDepth),
                     Lerp(from->color, to.color, t), Lerp(from->uv, to.uv, t)});
        }
        if (isSeen) project(to);
        from = &to;
    }
}

}  // namespace hexfront
