#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace hexfront {

/// UTF-8 text within the object's rectangle. What does not fit runs over the edge; a rectangle without width
/// or height is only a point to align to, and sets no limit. It lets the pointer through by default.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return m_text; }
    /// Costs nothing when the text is the same as before.
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }

    /// Null stands for the default font.
    void SetFont(FontPtr font);
    float FontSize() const { return m_size; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    void SetWraps(bool wraps);
    void SetOutline(float width, Color color);

    /// The width of its longest line when nothing is wrapped or shrunk.
    float PreferredWidth() const;
    /// Its height when wrapped to the object's present width, and not shrunk.
    float PreferredHeight() const;
    int LineCount() const;
    /// The font size that it is drawn at, which is smaller when it has shrunk to fit.
    float ShownFontSize() const;
    /// The part of the object's space that the lines take up.
    Rect InkRect() const;
    /// Whether it runs over an edge of its rectangle, even after shrinking.
    bool Overflows() const;
    /// The characters that the font cannot draw, each once.
    std::string MissingCharacters() const;

    /// The upright stroke before the character of that index, in the object's space. It has no width.
    Rect CaretAt(int index) const;

    void Draw(const UiView& view, DrawList& list) const override;
    std::optional<float> PreferredExtent(Axis axis) const override;

private:
    /// What follows from the text and its rectangle. It is worked out when first asked for.
    struct Cache {
        TextLayout layout;
        bool hasLetters = false;
        /// The size of the rectangle that the lines were made for.
        std::optional<Vec2> box;
        float fontSize = 0;
        Vec2 extent{0};
        Vec2 preferred{0};
    };

    /// The scale at which it was last drawn, which tells a text that is growing from one at rest.
    struct LastDrawn {
        std::uint64_t frame = 0;
        std::optional<Vec2> scale;
    };

    const Font* GetFont() const;
    const Cache& LaidOut(Vec2 box) const;
    const Cache& LaidOut() const { return LaidOut(GetObject().Size()); }

    // These three need the text laid out for the rectangle.
    bool Exceeds(Vec2 box) const;
    Rect Block(const Rect& rect) const;
    /// The left end of the top edge of a line.
    Vec2 LineCorner(const Rect& rect, std::size_t line) const;

    bool IsChangingScale(const UiView& view) const;

    std::string m_text;
    mutable FontPtr m_font;
    float m_size = 28;
    /// Above 0, the text shrinks as far as this to fit its rectangle.
    float m_minSize = 0;
    Alignment m_alignment = Alignment::Center;
    bool m_wraps = true;
    /// From one baseline to the next, in font sizes.
    float m_lineSpacing = 1.3F;
    float m_outlineWidth = 0;
    Color m_outlineColor = kBlack;

    mutable Cache m_cache;
    mutable LastDrawn m_lastDrawn;
};

}  // namespace hexfront
