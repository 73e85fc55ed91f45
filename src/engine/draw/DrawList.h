#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Texture.h"

namespace hexfront {

enum class Blend { Alpha, Additive };

/// A corner of a triangle. Positions are screen pixels from the lower left; texture coordinates run from the
/// texture's upper left.
struct Vertex {
    Vec2 position{0};
    Color32 color;
    Vec2 uv{0};
};

/// One frame's picture: triangles in painting order over black, merged into as few batches as that order
/// allows. Its memory is kept from frame to frame.
class DrawList {
public:
    struct State {
        /// Null for plain colour. It must live until the list has been submitted.
        const Texture* texture = nullptr;
        Blend blend = Blend::Alpha;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    /// One draw call. Its indices count from its own first vertex.
    struct Batch {
        State state;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Reset(Vec2 screenSize);

    /// Whatever is added from now on is cut to this rectangle of the screen.
    void SetClip(const Rect& clip) { m_clip = clip; }
    const Rect& Clip() const { return m_clip; }

    /// The corners go round the quad.
    void AddQuad(const Texture* texture, Blend blend, const std::array<Vertex, 4>& corners);
    void AddTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);

    Vec2 ScreenSize() const { return m_screenSize; }
    std::span<const Batch> Batches() const { return m_batches; }
    std::span<const Vertex> Vertices(const Batch& batch) const {
        return std::span(m_vertices).subspan(batch.firstVertex, batch.vertexCount);
    }
    std::span<const std::uint32_t> Indices(const Batch& batch) const {
        return std::span(m_indices).subspan(batch.firstIndex, batch.indexCount);
    }

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
    Vec2 m_screenSize{0};
    Rect m_clip;
};

}  // namespace hexfront
