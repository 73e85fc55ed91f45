#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace hexfront {

/// A text broken into lines. It measures in ems, so that one layout serves every font size.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        Font::Glyph glyph;
        /// The pen's distance from the start of the line.
        float x = 0;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        /// Without the blanks at its end.
        float width = 0;
    };

    /// Whether the character leaves no ink: a space, a tab, a line break or another control.
    static bool IsBlank(char32_t character);

    /// There is a letter for every character, in order.
    void SetText(std::string_view text, const Font& font);
    /// Makes lines no wider than `width`, but for a lone letter that is. There is always at least one.
    void Wrap(float width);

    std::span<const Letter> Letters() const { return m_letters; }
    std::span<const Letter> Letters(const Line& line) const {
        return Letters().subspan(line.first, line.end - line.first);
    }
    std::span<const Line> Lines() const { return m_lines; }

    /// `lineSpacing` is the distance from one baseline to the next.
    Vec2 Size(float lineSpacing) const;

private:
    /// Places the letters from `first` on, and answers where their line ends.
    std::size_t FillLine(std::size_t first, float width);

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
};

}  // namespace hexfront
