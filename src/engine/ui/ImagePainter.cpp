#include "engine/ui/ImagePainter.h"

#include <array>
#include <cmath>

namespace hexfront {

namespace {

/// A rectangle with up to two corners cut off.
struct Polygon {
    static constexpr std::size_t kMaxCorners = 8;

    /// The part on the side of a line through `origin` that `normal` points to.
    Polygon Cut(Vec2 origin, Vec2 normal) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float fromSide = dot(from - origin, normal);
            const float toSide = dot(to - origin, normal);
            if (fromSide >= 0) kept.corners[kept.count++] = from;
            if (fromSide * toSide < 0)
                kept.corners[kept.count++] = Lerp(from, to, fromSide / (fromSide - toSide));
        }
        return kept;
    }

    std::array<Vec2, kMaxCorners> corners{};
    std::size_t count = 0;
};

/// The direction in which a clock's hand moves when it has made that many turns from the top.
Vec2 ClockwiseAt(float turns) {
    const float angle = turns * 2 * kPi;
    return {std::cos(angle), -std::sin(angle)};
}

// Edges on whole pixels are crisp, but would make a picture that is growing or turning tremble.
bool ShouldSnap(const UiView& view) {
    constexpr float kSlack = 1e-4F;
    return view.IsUpright() && std::abs(std::abs(view.toScreen.x.x) - view.canvasScale) < kSlack &&
           std::abs(std::abs(view.toScreen.y.y) - view.canvasScale) < kSlack;
}

}  // namespace

ImagePainter::ImagePainter(const UiView& view, const Ink& ink, DrawList& list)
    : m_view(view),
      m_ink(ink),
      m_texture(ink.sprite != nullptr ? &ink.sprite->GetTexture() : nullptr),
      m_list(list),
      m_window(view.rect),
      m_snapsToPixels(ShouldSnap(view)) {}

void ImagePainter::SetSector(float turns) {
    m_sector = turns;
    m_snapsToPixels = false;
}

void ImagePainter::Paint(const Rect& rect, const Rect& fractions) const {
    if (rect.IsEmpty()) return;
    // A slice without width, between two borders that meet, repeats one column of pixels.
    constexpr float kThinnestSlice = 1e-4F;
    const Vec2 size = rect.Size() / glm::max(fractions.Size(), kThinnestSlice);
    const Frame frame{rect.min - size * fractions.min, size};

    Rect piece = rect.Intersection(m_window);
    if (m_ink.sprite != nullptr && fractions.Size() == Vec2(1)) {
        const Rect& covered = m_ink.sprite->Covered();
        piece = piece.Intersection({rect.At(covered.min), rect.At(covered.max)});
    }
    if (piece.IsEmpty()) return;

    if (m_sector) {
        const float from = std::min(*m_sector, 0.F);
        const float to = std::max(*m_sector, 0.F);
        PaintWedge(piece, frame, from, (from + to) / 2);
        PaintWedge(piece, frame, (from + to) / 2, to);
        return;
    }
    m_list.AddQuad(m_texture, m_ink.blend,
                   {VertexAt(piece.min, frame), VertexAt({piece.max.x, piece.min.y}, frame),
                    VertexAt(piece.max, frame), VertexAt({piece.min.x, piece.max.y}, frame)});
}

void ImagePainter::PaintSliced() const {
    const Rect& rect = m_view.rect;
    const auto& [left, bottom, right, top] = m_ink.sprite->Border();
    const Vec2 low(left, bottom);
    const Vec2 high(right, top);
    // Borders that do not fit shrink together, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1.F);
    const float shrink = std::min({room.x, room.y, 1.F});

    const std::array edges{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const std::array cuts{Vec2(0), low / m_ink.sprite->Size(), 1.F - high / m_ink.sprite->Size(), Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Paint({{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
                  {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
        }
    }
}

void ImagePainter::PaintTiled() const {
    const Rect& rect = m_view.rect;
    const Vec2 tile = glm::max(m_ink.sprite->Size(), 1.F);
    const Vec2i count(glm::ceil(rect.Size() / tile));
    const auto corner = [&](int column, int row) {
        return Vec2(rect.min.x, rect.max.y) + tile * Vec2(column, -row);
    };
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column)
            Paint({corner(column, row + 1), corner(column + 1, row)});
    }
}

Vertex ImagePainter::VertexAt(Vec2 local, const Frame& frame) const {
    // An edge that falls on the middle of a pixel must go the same way for both pieces that share it.
    constexpr float kRoundUpFrom = 0.49F;
    const Vec2 position = m_view.ToScreen(local);
    return {m_snapsToPixels ? glm::floor(position + (1 - kRoundUpFrom)) : position, m_ink.color,
            m_ink.sprite != nullptr ? m_ink.sprite->UvAt((local - frame.origin) / frame.size) : Vec2(0)};
}

void ImagePainter::PaintWedge(const Rect& piece, const Frame& frame, float from, float to) const {
    static constexpr std::array<std::uint32_t, 18> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    const Vec2 center = m_view.rect.Center();
    const Polygon whole{{piece.min, {piece.max.x, piece.min.y}, piece.max, {piece.min.x, piece.max.y}}, 4};
    const Polygon wedge = whole.Cut(center, ClockwiseAt(from)).Cut(center, -ClockwiseAt(to));
    if (wedge.count < 3) return;

    std::array<Vertex, Polygon::kMaxCorners> vertices;
    for (std::size_t i = 0; i < wedge.count; ++i) vertices[i] = VertexAt(wedge.corners[i], frame);
    m_list.AddTriangles(m_texture, m_ink.blend, std::span(vertices).first(wedge.count),
                        std::span(kFan).first((wedge.count - 2) * 3));
}

}  // namespace hexfront
