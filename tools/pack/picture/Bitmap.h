#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace hexfront::pack {

/// Pixels that are not premultiplied, first row at the top.
class Bitmap {
public:
    struct Area {
        Vec2i corner{0};
        Vec2i size{0};
    };

    /// All transparent.
    explicit Bitmap(Vec2i size) : m_size(size), m_pixels(static_cast<std::size_t>(size.x * size.y)) {}

    /// Throws when the bytes are no PNG.
    static Bitmap FromPng(std::string_view png);
    /// An opaque picture is written without its alpha.
    std::string ToPng() const;

    Vec2i Size() const { return m_size; }
    Color32& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y * m_size.x + x)]; }
    Color32 At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_size.x + x)]; }

    /// Everything that shows, and one clear pixel around it for the edge to fade into. All of a blank
    /// picture.
    Area VisibleArea() const;
    Bitmap Crop(const Area& area) const;

    /// Gives each clear pixel the colour of its visible neighbours. Filtering mixes that colour in, and black
    /// would draw a dark fringe.
    void Bleed();

    /// Copies a sprite to `corner`, and repeats its outermost pixels `extrusion` times around it.
    void Paste(const Bitmap& sprite, Vec2i corner, int extrusion);

private:
    Color32 ColorAround(int x, int y) const;

    Vec2i m_size;
    std::vector<Color32> m_pixels;
};

}  // namespace hexfront::pack
