#pragma once

#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/world/CameraView.h"

namespace hexfront {

class Camera;

/// Lights, clips and projects what one camera sees into the draw list. Everything it takes is in view space.
class WorldPainter {
public:
    struct Corner {
        Vec3 position{0};
        Color color;
        Vec2 uv{0};
    };

    struct Look {
        /// Null for plain colour.
        const Sprite* sprite = nullptr;
        Blend blend = Blend::Alpha;
        bool isLit = false;
    };

    /// Paints the camera's background, and from then on through that camera.
    void Begin(const Camera& camera, DrawList& list);
    const CameraView& View() const { return m_view; }

    /// Paints the look's sprite with its pivot at the origin of `place`, whose x and y are a world unit of
    /// it.
    void PaintSprite(const Look& look, const Affine& place, Color color);

    /// A convex polygon is given corner by corner, and then painted.
    void AddCorner(const Corner& corner) { m_corners.push_back(corner); }
    void PaintPolygon(const Look& look);

private:
    struct Light {
        Vec3 position;
        float range;
        Color color;
    };

    int CountCuts(const Look& look, Vec3 corner, Vec3 across, Vec3 up) const;
    Color LightAt(Vec3 position) const;
    void ProjectCorners();

    DrawList* m_list = nullptr;
    CameraView m_view;
    Color m_ambientLight;
    std::vector<Light> m_lights;

    // The polygon in hand. Their memory is kept from one to the next.
    std::vector<Corner> m_corners;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_fan;
};

}  // namespace hexfront
