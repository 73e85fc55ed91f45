/*
 * Gathers triangles in shared vertex and index arrays and extends the last batch while texture,
 * blend and clip stay the same. Only the last batch is compared, since joining an earlier one
 * would change the painting order.
 */
#include "engine/draw/DrawList.h"

namespace hexfront {

void DrawList::Reset(Vec2 screenSize) {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_screenSize = screenSize;
    m_clip = {Vec2(0), screenSize};
}

void DrawList::AddQuad(const Texture* texture, Blend blend, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, blend, corners, kTwoTriangles);
}

void DrawList::AddTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty() || m_clip.IsEmpty()) return;
    const State state{texture, blend, m_clip};
    if (m_batches.empty() || m_batches.back().state != state) {
        m_batches.push_back(
            {.state = state, .firstVertex = m_vertices.size(), .firstIndex = m_indices.size()});
    }
    Batch& batch = m_batches.back();
    // Must come before `vertexCount` grows: with 4 vertices already in the batch, a further quad
    // gets the indices 4, 5, 6, 4, 6, 7.
    for (const std::uint32_t index : indices)
        m_indices.push_back(static_cast<std::uint32_t>(batch.vertexCount) + index);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
}

}  // namespace hexfront
