#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/world/WorldRenderer.h"

namespace hexfront {

/// A ribbon through points of its object's space, turned towards the camera.
class LineRenderer : public WorldRenderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

protected:
    int PartCount() const override { return m_points.size() > 1 ? 1 : 0; }
    void Paint(WorldPainter& painter, const Affine& toView, int part) const override;

private:
    std::vector<Vec3> m_points;
    /// In world units, whatever the object's scale.
    float m_width = 0.1F;
    Color m_color;
    /// Stretched along each segment, its x running with the line; none for plain colour.
    SpritePtr m_sprite;
    Blend m_blend = Blend::Alpha;
};

}  // namespace hexfront
