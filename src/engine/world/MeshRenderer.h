#pragma once

#include <vector>

#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/WorldRenderer.h"

namespace hexfront {

/// Shows a mesh, each face in the material of its slot. The faces that look at the camera are painted slot by
/// slot in the mesh's order, which is always right for a convex solid.
class MeshRenderer : public WorldRenderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const std::vector<MaterialPtr>& Materials() const { return m_materials; }
    /// The faces of a slot without a material are not shown.
    void SetMaterial(std::size_t slot, MaterialPtr material);

    /// A tint on every material.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

protected:
    int PartCount() const override { return m_mesh ? static_cast<int>(m_materials.size()) : 0; }
    int PartOrder(int slot) const override;
    void Paint(WorldPainter& painter, const Affine& toView, int slot) const override;

private:
    void PaintFace(WorldPainter& painter, const Affine& toView, const MeshData::Face& face,
                   const Material& material) const;

    MeshPtr m_mesh;
    std::vector<MaterialPtr> m_materials;
    Color m_color;
};

}  // namespace hexfront
