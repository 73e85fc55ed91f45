/*
 * Reads a mesh's record, rejects a faulty one with a logged reason, and builds the asset from the
 * rest. `FindFault` has to come before the constructor, because `MeshRenderer` later looks up
 * vertices and uvs by the faces' corners without a check of its own.
 */
#include "engine/world/Mesh.h"

#include "engine/core/Log.h"

namespace hexfront {
namespace {

std::vector<Vec2> UvsFromAbove(const std::vector<Vec3>& vertices) {
    const Rect extent = Rect::Around(vertices);
    // A mesh with no extent along x or y would give 0 / 0; with this floor its uvs are 0 on that
    // axis.
    const Vec2 size = glm::max(extent.Size(), Vec2(std::numeric_limits<float>::min()));
    std::vector<Vec2> uvs;
    uvs.reserve(vertices.size());
    // Each vertex drops its z here. With x running from -1 to 3, a vertex at x = 0 gets u = 1 / 4.
    for (const Vec2 vertex : vertices) uvs.push_back((vertex - extent.min) / size);
    return uvs;
}

}  // namespace

void MeshData::Describe(Fields<MeshData>& fields) {
    fields.Add("vertices", &MeshData::vertices)
        .Add("uvs", &MeshData::uvs, Stored::UnlessEmpty)
        .Add("faces", &MeshData::faces);
}

// Reports the first fault found. Missing uvs are no fault, since the constructor fills them in.
std::optional<std::string> MeshData::FindFault() const {
    if (faces.empty()) return "a mesh needs a face";
    if (!uvs.empty() && uvs.size() != vertices.size()) return "there must be as many uvs as vertices";
    for (const Face& face : faces) {
        if (face.slot < 0) return "a face's slot cannot be negative";
        if (face.corners.size() < 3) return "a face needs three corners";
        for (const int corner : face.corners) {
            if (corner < 0 || corner >= std::ssize(vertices))
                return fmt::format("there is no vertex {}", corner);
        }
    }
    return std::nullopt;
}

MeshPtr Mesh::Load(Package& package, std::string_view name) {
    const std::string entry = std::string(name) + ".mesh";
    std::optional<MeshData> data = ReadRecord<MeshData>(package, entry);
    if (!data) return nullptr;
    if (const std::optional<std::string> fault = data->FindFault()) {
        Log::Error("{}: {}", entry, *fault);
        return nullptr;
    }
    return std::make_shared<Mesh>(std::string(name), std::move(*data));
}

Mesh::Mesh(std::string name, MeshData data) : Asset(std::move(name)), m_data(std::move(data)) {
    if (m_data.uvs.empty()) m_data.uvs = UvsFromAbove(m_data.vertices);
}

}  // namespace hexfront
