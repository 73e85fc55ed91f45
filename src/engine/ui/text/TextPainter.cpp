/*
 * Draws laid out letters as textured quads from the glyph atlas. The constructor picks the pixel
 * size to rasterise at and decides whether glyphs can sit exactly on screen pixels; `PaintLine`
 * then converts positions from ems to the screen and adds a quad for each letter with ink. Text
 * whose scale is changing uses a few fixed sizes, so the atlas does not fill with a new size for
 * every frame.
 */
#include "engine/ui/text/TextPainter.h"

#include <cmath>

#include "engine/ui/UiSystem.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace hexfront {

namespace {

constexpr float kSlack = 1e-3F;

/// The next scale up in a series that doubles every second step and includes the canvas's own.
float NextFixedScale(float scale, float canvasScale) {
    constexpr float kLowestStep = -2;
    // At a scale of 1.2 on a canvas of 1, the step is 0.53 rounded up to 1, so the result is 1.41.
    // The slack keeps a scale that is already on a step from going one higher, and the lower bound
    // also catches a scale of 0, whose logarithm is minus infinity.
    const float step = std::max(std::ceil(2 * std::log2(scale / canvasScale) - kSlack), kLowestStep);
    return canvasScale * std::exp2(step / 2);
}

bool IsSquareOn(const UiView& view) {
    return view.IsUpright() && view.toScreen.x.x > 0 &&
           std::abs(view.toScreen.x.x - view.toScreen.y.y) < kSlack;
}

}  // namespace

TextPainter::TextPainter(const UiView& view, const Font& font, float fontSize, bool isChangingScale,
                         DrawList& list)
    : m_view(view), m_font(font), m_fontSize(fontSize), m_list(list) {
    const Vec2 scales = view.PixelScale();
    const float scale = std::max(scales.x, scales.y);
    const float wanted =
        std::round(fontSize * (isChangingScale ? NextFixedScale(scale, view.canvasScale) : scale));
    const float pixelSize = std::clamp(wanted, 1.F, float{GlyphAtlas::kMaxPixelSize});
    m_pixelSize = static_cast<int>(pixelSize);
    // Snapping needs one glyph pixel to match one screen pixel, which fails once the size was
    // clamped or the view is turned, mirrored or stretched.
    m_snapsToPixels = !isChangingScale && pixelSize == wanted && IsSquareOn(view);
    if (m_snapsToPixels) return;
    // Glyph pixels are stretched to the true size: a font of 300 at a scale of 1 is rasterised at
    // 256, so each pixel covers about 1.17 on the screen.
    m_right = view.toScreen.x * (fontSize / pixelSize);
    m_up = view.toScreen.y * (fontSize / pixelSize);
}

void TextPainter::PaintLine(std::span<const TextLayout::Letter> letters, Vec2 corner,
                            const Stroke& stroke) const {
    GlyphAtlas& atlas = UiSystem::Glyphs();
    const Color32 color = Color32::From(stroke.color);
    // The stroke is measured like the font size: a width of 2 on a font of 20, rasterised at 40,
    // is a spread of 4 pixels.
    const float spread = stroke.width * static_cast<float>(m_pixelSize) / m_fontSize;
    const Vec2 step = m_view.toScreen.x * m_fontSize;
    // The corner is the top left of the line, and the pen runs along the baseline, one ascent
    // below.
    Vec2 start = m_view.ToScreen({corner.x, corner.y - m_font.Ascent() * m_fontSize});
    // The start is snapped on its own, so that the gaps between the letters stay the same as the text moves.
    if (m_snapsToPixels) start = glm::floor(start + 0.5F);

    for (const TextLayout::Letter& letter : letters) {
        if (TextLayout::IsBlank(letter.character)) continue;
        const auto& [texture, pixels, uv] = atlas.Find(m_font, letter.glyph.index, m_pixelSize, spread);
        if (texture == nullptr) continue;
        const Vec2 advance = step * letter.x;
        const Vec2 pen = start + (m_snapsToPixels ? glm::floor(advance + 0.5F) : advance);
        const auto at = [&](float x, float y) { return pen + m_right * x + m_up * y; };
        m_list.AddQuad(texture, Blend::Alpha,
                       {{{at(pixels.min.x, pixels.min.y), color, uv.min},
                         {at(pixels.max.x, pixels.min.y), color, {uv.max.x, uv.min.y}},
                         {at(pixels.max.x, pixels.max.y), color, uv.max},
                         {at(pixels.min.x, pixels.max.y), color, {uv.min.x, uv.max.y}}}});
    }
}

}  // namespace hexfront
