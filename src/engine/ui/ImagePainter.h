#pragma once

#include <span>

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/UiView.h"

namespace hexfront {

/// Turns a sprite, or plain colour, into triangles. Rectangles are in the object's own space.
class ImagePainter {
public:
    struct Ink {
        /// Null for plain colour.
        const Sprite* sprite = nullptr;
        Color32 color;
        Blend blend = Blend::Alpha;
    };

    ImagePainter(const UiView& view, const Ink& ink, DrawList& list);

    /// Nothing is painted outside the window, which is the whole rectangle to begin with.
    void SetWindow(const Rect& window) { m_window = window; }
    /// Paints only a sector about the rectangle's centre, from the top on. `turns` is positive for clockwise.
    void SetSector(float turns);

    /// Stretches the given fractions of the sprite over `rect`.
    void Paint(const Rect& rect, const Rect& fractions = {Vec2(0), Vec2(1)}) const;
    void PaintSliced() const;
    /// From the top left corner on.
    void PaintTiled() const;

private:
    /// Where the whole sprite would lie, at the stretch of the piece being painted.
    struct Frame {
        Vec2 origin{0};
        Vec2 size{0};
    };

    Vertex VertexAt(Vec2 local, const Frame& frame) const;
    /// The part of `piece` between two angles, in turns, that lie at most half a turn apart.
    void PaintWedge(const Rect& piece, const Frame& frame, float from, float to) const;

    const UiView& m_view;
    Ink m_ink;
    const Texture* m_texture;
    DrawList& m_list;
    Rect m_window;
    std::optional<float> m_sector;
    bool m_snapsToPixels;
};

}  // namespace hexfront
