/*
 * Lays text out on demand and draws it from one shared cache. Setters that affect the lines mark
 * that cache as stale; LaidOut then rebuilds as much as a given box needs, and the measuring,
 * caret and drawing methods call it before they read the lines. Block, LineCorner and Exceeds work
 * on whatever the cache holds, so they must follow a LaidOut call for the same rectangle.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/text/TextPainter.h"

namespace hexfront {

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// How far, in canvas units, a text may run over an edge without anyone seeing it.
constexpr float kTolerance = 0.5F;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Include<Graphic>()
        .Add("text", &Text::m_text)
        .Add("font", &Text::m_font)
        .MayBeEmpty()
        .Add("size", &Text::m_size)
        .Add("minSize", &Text::m_minSize)
        .Add("align", &Text::m_alignment)
        .Add("wrap", &Text::m_wraps)
        .Add("lineSpacing", &Text::m_lineSpacing)
        .Add("outline", &Text::m_outlineWidth)
        .Add("outlineColor", &Text::m_outlineColor);
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    m_cache.hasLetters = false;
}

void Text::SetFont(FontPtr font) {
    m_font = std::move(font);
    m_cache.hasLetters = false;
}

void Text::SetFontSize(float size) {
    m_size = size;
    // The letters are measured in font sizes, so a new size needs the lines made again but not the
    // letters.
    m_cache.box.reset();
}

void Text::SetWraps(bool wraps) {
    m_wraps = wraps;
    m_cache.box.reset();
}

void Text::SetOutline(float width, Color color) {
    m_outlineWidth = width;
    m_outlineColor = color;
}

float Text::PreferredWidth() const {
    return LaidOut().preferred.x;
}

float Text::PreferredHeight() const {
    return LaidOut().preferred.y;
}

std::optional<float> Text::PreferredExtent(Axis axis) const {
    return LaidOut().preferred[axis];
}

int Text::LineCount() const {
    return static_cast<int>(LaidOut().layout.Lines().size());
}

float Text::ShownFontSize() const {
    return LaidOut().fontSize;
}

Rect Text::InkRect() const {
    const Rect rect = GetObject().LocalRect();
    LaidOut(rect.Size());
    return Block(rect);
}

bool Text::Overflows() const {
    LaidOut();
    return Exceeds(GetObject().Size());
}

std::string Text::MissingCharacters() const {
    const Font* font = GetFont();
    return font != nullptr ? font->MissingCharacters(m_text) : m_text;
}

Rect Text::CaretAt(int index) const {
    const Rect rect = GetObject().LocalRect();
    const Cache& cache = LaidOut(rect.Size());
    const auto lines = cache.layout.Lines();
    const auto place = static_cast<std::size_t>(std::max(index, 0));
    // An index at the end of a line belongs to the next one: with lines ending at 5 and 9, index 5
    // stands on the second line, and index 20 is held at 9 on the last.
    std::size_t line = 0;
    while (line + 1 < lines.size() && place >= lines[line].end) ++line;

    Vec2 top = LineCorner(rect, line);
    if (const std::size_t end = std::min(place, lines[line].end); end > lines[line].first) {
        const TextLayout::Letter& before = cache.layout.Letters()[end - 1];
        top.x += (before.x + before.glyph.advance) * cache.fontSize;
    }
    return {{top.x, top.y - cache.fontSize}, top};
}

void Text::Draw(const UiView& view, DrawList& list) const {
    const Color color = GetColor() * view.tint;
    // Laying out also fills in the default font when m_font is null, and the painter below
    // dereferences it.
    const Cache& cache = LaidOut(view.rect.Size());
    if (color.a <= 0 || cache.layout.Letters().empty() || cache.fontSize <= 0) return;

    const TextPainter painter(view, *m_font, cache.fontSize, IsChangingScale(view), list);
    const auto paint = [&](const Stroke& stroke) {
        const auto lines = cache.layout.Lines();
        // Lets a line just outside the clip still be painted when its outline or a part of a glyph
        // could reach in.
        const Vec2 margin(stroke.width + cache.fontSize / 2);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Vec2 corner = LineCorner(view.rect, i);
            const Rect band{corner - Vec2(0, cache.fontSize),
                            corner + Vec2(lines[i].width * cache.fontSize, 0)};
            if (view.Shows({band.min - margin, band.max + margin})) {
                painter.PaintLine(cache.layout.Letters(lines[i]), corner, stroke);
            }
        }
    };
    // Every outline goes down first, so that none covers a neighbouring letter.
    for (const Stroke& outline : {view.outline, Stroke{m_outlineWidth, m_outlineColor}}) {
        if (outline.width > 0) paint({outline.width, outline.color * view.tint.WithAlpha(color.a)});
    }
    paint({0, color});
}

const Font* Text::GetFont() const {
    if (!m_font) m_font = Font::Default();
    return m_font.get();
}

const Text::Cache& Text::LaidOut(Vec2 box) const {
    TextLayout& layout = m_cache.layout;
    if (!std::exchange(m_cache.hasLetters, true)) {
        if (const Font* font = GetFont()) layout.SetText(m_text, *font);
        m_cache.box.reset();
    }
    if (m_cache.box == box) return m_cache;
    m_cache.box = box;

    const auto wrapAt = [&](float fontSize) {
        m_cache.fontSize = fontSize;
        // The layout counts in font sizes: a box 280 wide at size 28 wraps at 10. A box without
        // width never wraps.
        layout.Wrap(m_wraps && box.x > 0 && fontSize > 0 ? box.x / fontSize : kUnlimited);
        m_cache.extent = layout.Size(m_lineSpacing) * fontSize;
    };
    // This unwrapped pass only measures the longest line; it has to come before wrapAt, whose
    // lines are the ones that stay in the cache.
    layout.Wrap(kUnlimited);
    m_cache.preferred.x = layout.Size(m_lineSpacing).x * m_size;
    wrapAt(m_size);
    m_cache.preferred.y = m_cache.extent.y;
    // Shrinks by 1 at a time and stops at the minimum: from 28 with a minimum of 26.5 it tries 27,
    // then 26.5. The preferred height is taken before this, so shrinking does not change it.
    while (m_minSize > 0 && m_cache.fontSize > m_minSize && Exceeds(box)) {
        wrapAt(std::max(m_cache.fontSize - 1, m_minSize));
    }
    return m_cache;
}

bool Text::Exceeds(Vec2 box) const {
    const Vec2 excess = m_cache.extent - box;
    return (box.x > 0 && excess.x > kTolerance) || (box.y > 0 && excess.y > kTolerance);
}

Rect Text::Block(const Rect& rect) const {
    // An empty text still has a line for a caret to stand in.
    const Vec2 extent(m_cache.extent.x, std::max(m_cache.extent.y, m_cache.fontSize));
    // Becomes negative when the lines are larger than the rectangle, so the alignment also decides
    // over which edges they run.
    const Vec2 lead = (rect.Size() - extent) * LeadingShare(m_alignment);
    const Vec2 lowerLeft(rect.min.x + lead.x, rect.max.y - lead.y - extent.y);
    return {lowerLeft, lowerLeft + extent};
}

Vec2 Text::LineCorner(const Rect& rect, std::size_t line) const {
    const float spare = rect.Width() - m_cache.layout.Lines()[line].width * m_cache.fontSize;
    return {rect.min.x + spare * LeadingShare(m_alignment).x,
            Block(rect).max.y - static_cast<float>(line) * m_lineSpacing * m_cache.fontSize};
}

bool Text::IsChangingScale(const UiView& view) const {
    // True only when the previous frame drew it at another scale. After a gap, as from frame 10 to
    // frame 12, or on the first draw, it counts as at rest.
    const LastDrawn last = std::exchange(m_lastDrawn, {Time::FrameCount(), view.PixelScale()});
    return last.frame + 1 == m_lastDrawn.frame && last.scale && last.scale != m_lastDrawn.scale;
}

}  // namespace hexfront
