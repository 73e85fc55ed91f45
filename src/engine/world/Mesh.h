#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace hexfront {

/// A mesh as its source and its entry "NAME.mesh" write it.
struct MeshData {
    /// A flat, convex polygon.
    struct Face {
        static void Describe(Fields<Face>& fields) {
            fields.Add("slot", &Face::slot).Add("corners", &Face::corners);
        }

        /// Which of the renderer's materials it wears.
        int slot = 0;
        /// Indices of vertices, anticlockwise as seen from outside.
        std::vector<int> corners;
    };

    static void Describe(Fields<MeshData>& fields);

    /// Why this is no mesh, if it is not.
    std::optional<std::string> FindFault() const;

    std::vector<Vec3> vertices;
    /// Each vertex's place on a material's sprite, in fractions from the lower left. Left out, the sprite is
    /// laid over the mesh's extent in x and y.
    std::vector<Vec2> uvs;
    std::vector<Face> faces;
};

/// A small solid of flat faces.
class Mesh : public Asset {
public:
    static std::shared_ptr<const Mesh> Load(Package& package, std::string_view name);

    /// `data` must be without fault.
    Mesh(std::string name, MeshData data);

    const std::vector<Vec3>& Vertices() const { return m_data.vertices; }
    /// One for each vertex.
    const std::vector<Vec2>& Uvs() const { return m_data.uvs; }
    const std::vector<MeshData::Face>& Faces() const { return m_data.faces; }

private:
    MeshData m_data;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace hexfront
