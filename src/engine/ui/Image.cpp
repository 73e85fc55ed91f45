/*
 * Draws a sprite or a plain colour, with an optional outline, in the mode the image is set to.
 * `Draw` picks the sprite and colour and calls `Paint` once per outline copy and once for the
 * picture. `Paint` sets up an `ImagePainter`, narrows it to the fill amount and then chooses
 * between plain, tiled, sliced and framed painting. `IsSliced` settles that choice and also
 * whether `PreferredExtent` has a size to offer.
 */
#include "engine/ui/Image.h"

#include "engine/ui/ImagePainter.h"

namespace hexfront {

namespace {

// The sine and cosine of 45 degrees, so that the diagonal copies lie as far out as the level ones.
constexpr float kDiagonal = 0.7071F;
constexpr Vec2 kOutlineOffsets[]{{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                 {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};

void CutToFill(ImagePainter& painter, const Rect& rect, Image::Fill fill, float amount) {
    const auto cutTo = [&](Heading heading) {
        // Filling `Left` by 0.25 gives a band from 0.75 to 1 across, so the right quarter shows
        // and grows leftwards.
        const Rect band = Band(heading, 0, amount);
        painter.SetWindow({rect.At(band.min), rect.At(band.max)});
    };
    switch (fill) {
        case Image::Fill::Right: return cutTo(Heading::Right);
        case Image::Fill::Left: return cutTo(Heading::Left);
        case Image::Fill::Up: return cutTo(Heading::Up);
        case Image::Fill::Down: return cutTo(Heading::Down);
        case Image::Fill::Clockwise: return painter.SetSector(amount);
        // The sign carries the direction: the painter covers the turns between the negative amount
        // and 0.
        case Image::Fill::Anticlockwise: return painter.SetSector(-amount);
    }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>()
        .Add("sprite", &Image::m_sprite)
        .MayBeEmpty()
        .Add("needsSprite", &Image::m_needsSprite)
        .Add("mode", &Image::m_mode)
        .Add("scaling", &Image::m_scaling)
        .Add("fill", &Image::m_fill)
        .Add("fillAmount", &Image::m_fillAmount)
        .Add("blend", &Image::m_blend);
}

void Image::SetNativeSize() {
    if (m_sprite) GetObject().SetSize(m_sprite->Size());
}

std::optional<float> Image::PreferredExtent(Axis axis) const {
    // Tiled and sliced images adapt to any size, so they ask for none.
    if (!m_sprite || m_mode == Mode::Tiled || IsSliced(*m_sprite)) return std::nullopt;
    return m_sprite->Size()[axis];
}

void Image::Draw(const UiView& view, DrawList& list) const {
    const Sprite* sprite = m_standIn ? m_standIn.get() : m_sprite.get();
    const Color color = GetColor() * view.tint;
    if ((sprite == nullptr && m_needsSprite) || color.a <= 0 || !view.Shows(view.rect)) return;

    if (view.outline.width > 0) {
        // The copies go into the list before the picture, which therefore covers their middle.
        for (const Vec2 offset : kOutlineOffsets) {
            UiView shifted = view;
            // The offset goes through the view's own transform, so the outline scales and turns
            // with the image.
            shifted.toScreen.origin = view.toScreen.Point(offset * view.outline.width);
            // `color.a` already includes the tint's alpha, so it replaces that alpha instead of
            // being multiplied by it again.
            Paint(shifted, sprite, view.outline.color * view.tint.WithAlpha(color.a), list);
        }
    }
    Paint(view, sprite, color, list);
}

bool Image::IsSliced(const Sprite& sprite) const {
    return (m_mode == Mode::Sliced || m_mode == Mode::Filled) && sprite.Border() != std::array<float, 4>{};
}

Rect Image::Frame(const Rect& rect, const Sprite& sprite) const {
    if (m_scaling == Scaling::Stretch) return rect;
    // A 100 x 100 sprite in a 200 x 100 rectangle has scales 2 and 1: `Contain` draws it at 100 x
    // 100, `Cover` at 200 x 200.
    const Vec2 scales = rect.Size() / sprite.Size();
    const Vec2 size = sprite.Size() * (m_scaling == Scaling::Contain ? std::min(scales.x, scales.y)
                                                                     : std::max(scales.x, scales.y));
    // Local space has its origin at the pivot, so a pivot of 0.5 spreads the size evenly to both
    // sides.
    const Vec2 corner = -size * GetObject().Pivot();
    return {corner, corner + size};
}

void Image::Paint(const UiView& view, const Sprite* sprite, Color color, DrawList& list) const {
    ImagePainter painter(view, {sprite, Color32::From(color), m_blend}, list);
    if (m_mode == Mode::Filled && m_fillAmount < 1) {
        if (m_fillAmount <= 0) return;
        CutToFill(painter, view.rect, m_fill, m_fillAmount);
    }

    // This must come first, as the lines below dereference the sprite.
    if (sprite == nullptr) return painter.Paint(view.rect);
    if (m_mode == Mode::Tiled) return painter.PaintTiled();
    if (IsSliced(*sprite)) return painter.PaintSliced();
    // With `Cover` the frame can exceed the rectangle; the painter's window, which starts as
    // `view.rect`, cuts off the excess.
    painter.Paint(Frame(view.rect, *sprite));
}

}  // namespace hexfront
