#pragma once

#include <span>

#include "engine/draw/DrawList.h"
#include "engine/ui/UiView.h"
#include "engine/ui/text/TextLayout.h"

namespace hexfront {

/// Turns letters into quads. An upright text at rest gets glyphs of its real size on the screen, pixel for
/// pixel. One whose scale is changing makes do with a few fixed sizes, so that it does not churn the atlas.
class TextPainter {
public:
    TextPainter(const UiView& view, const Font& font, float fontSize, bool isChangingScale, DrawList& list);

    /// `corner` is the left end of the line's top edge in the object's space. A stroke with a width paints
    /// the letters that much fatter.
    void PaintLine(std::span<const TextLayout::Letter> letters, Vec2 corner, const Stroke& stroke) const;

private:
    const UiView& m_view;
    const Font& m_font;
    float m_fontSize;
    DrawList& m_list;
    int m_pixelSize;
    bool m_snapsToPixels;
    /// Where the two axes of a glyph's pixel go on the screen.
    Vec2 m_right{1, 0};
    Vec2 m_up{0, 1};
};

}  // namespace hexfront
