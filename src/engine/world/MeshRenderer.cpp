#include "engine/world/MeshRenderer.h"

#include <cmath>

#include "engine/world/WorldPainter.h"

namespace hexfront {
namespace {

/// The sun stands to the upper left, as it does in every drawing.
constexpr Vec3 kTowardsSun{-0.7F, 0.3F, -1};

/// From 0 for a face turned right away from the sun to 1 for one that gets as much as the ground, or more.
float Sunlight(Vec3 worldNormal) {
    const float least = -length(kTowardsSun);
    const float onGround = -kTowardsSun.z;
    return Clamp01((dot(worldNormal, kTowardsSun) - least) / (onGround - least));
}

/// Points out of the face; as long as twice the area of its first three corners.
Vec3 OutwardNormal(const Affine& place, const Mesh& mesh, const MeshData::Face& face) {
    const auto corner = [&](std::size_t i) {
        return mesh.Vertices()[static_cast<std::size_t>(face.corners[i])];
    };
    const Vec3 normal = cross(place.Direction(corner(2) - corner(0)), place.Direction(corner(1) - corner(0)));
    const bool isMirrored = dot(cross(place.x, place.y), place.z) < 0;
    return isMirrored ? -normal : normal;
}

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Include<WorldRenderer>()
        .Add("mesh", &MeshRenderer::m_mesh)
        .Add("materials", &MeshRenderer::m_materials)
        .Add("color", &MeshRenderer::m_color);
}

void MeshRenderer::SetMaterial(std::size_t slot, MaterialPtr material) {
    if (slot >= m_materials.size()) m_materials.resize(slot + 1);
    m_materials[slot] = std::move(material);
}

int MeshRenderer::PartOrder(int slot) const {
    const MaterialPtr& material = m_materials[static_cast<std::size_t>(slot)];
    return material ? material->Data().order : 0;
}

void MeshRenderer::Paint(WorldPainter& painter, const Affine& toView, int slot) const {
    const MaterialPtr& material = m_materials[static_cast<std::size_t>(slot)];
    for (const MeshData::Face& face : m_mesh->Faces()) {
        if (face.slot == slot && material) PaintFace(painter, toView, face, *material);
    }
}

void MeshRenderer::PaintFace(WorldPainter& painter, const Affine& toView, const MeshData::Face& face,
                             const Material& material) const {
    const MaterialData& data = material.Data();
    const CameraView& view = painter.View();
    const auto place = [&](int corner) {
        return toView.Point(m_mesh->Vertices()[static_cast<std::size_t>(corner)]);
    };

    const Vec3 normal = OutwardNormal(toView, *m_mesh, face);
    const float facing = -dot(normal, view.LineOfSight(place(face.corners.front())));
    if (!std::isnormal(facing) || (facing < 0 && !data.isDoubleSided)) return;

    const Vec3 seenSide = view.toWorld.Direction(normalize(facing > 0 ? normal : -normal));
    const float shade = Lerp(1 - data.shading, 1.F, Sunlight(seenSide));
    const Color color = data.color * m_color * Color{shade, shade, shade};

    const Sprite* sprite = material.GetSprite().get();
    for (const int corner : face.corners) {
        Vec2 uv = m_mesh->Uvs()[static_cast<std::size_t>(corner)];
        // Beyond what the sprite covers lie its neighbours in the atlas.
        if (sprite != nullptr)
            uv = sprite->UvAt(glm::clamp(uv, sprite->Covered().min, sprite->Covered().max));
        painter.AddCorner({place(corner), color, uv});
    }
    painter.PaintPolygon({sprite, data.blend, data.isLit});
}

}  // namespace hexfront
