/*
 * Turns text into letters and breaks them into lines that fit a width. `SetText` decodes the
 * characters, looks up their glyphs and lines up double tabs; `Wrap` then walks the letters, sets
 * each pen position and records lines as index ranges. Lines refer to the letters by index, so
 * `Wrap` has to run again after `SetText` before lines or size are read. Wrapping to another width
 * needs no new `SetText`.
 */
#include "engine/ui/text/TextLayout.h"

#include <cmath>

#include "engine/core/Utf8.h"

namespace hexfront {

namespace {

constexpr float kTabStop = 2;
/// A box that was sized to a line must hold it, however its width was rounded.
constexpr float kSlack = 1e-3F;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー〜～…‥♪％）］｝」』】〕〉》’”"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?%)]}";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〔〈《‘“([{";

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

/// Alphabets, with their digits and punctuation, as opposed to scripts that may break anywhere.
bool IsPartOfWord(char32_t character) {
    constexpr char32_t kEndOfAlphabets = 0x2000;
    return character < kEndOfAlphabets && !TextLayout::IsBlank(character);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A break before a blank is refused so that blanks stay at the end of the line they follow,
    // where they do not count towards its width.
    if (TextLayout::IsBlank(after) || (IsPartOfWord(before) && IsPartOfWord(after))) return false;
    return !IsAmong(before, kNeverLast) && !IsAmong(after, kNeverFirst);
}

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7F' || character == U'\uFEFF';
}

/// Two tabs in a row lead to a column that all lines share, a little past the widest label.
void AlignColumn(std::span<TextLayout::Letter> letters) {
    constexpr float kGutter = 0.75F;
    std::vector<TextLayout::Letter*> gaps;
    float x = 0;
    float column = 0;
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        TextLayout::Letter& letter = letters[i];
        if (letter.character == U'\t' && letters[i + 1].character == U'\t') {
            // As spaces, the pair no longer jumps to tab stops in `FillLine`.
            letter.character = letters[i + 1].character = U' ';
            letter.x = x;
            column = std::max(column, x + kGutter);
            gaps.push_back(&letter);
        }
        x = letter.character == U'\n' ? 0 : x + letter.glyph.advance;
    }
    // Only now is the widest label known. Labels that end at 3 and 5 put the column at 5.75, so
    // their gaps become 2.75 and 0.75.
    for (TextLayout::Letter* gap : gaps) gap->glyph.advance = column - gap->x;
}

}  // namespace

bool TextLayout::IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000' || IsControl(character);
}

void TextLayout::SetText(std::string_view text, const Font& font) {
    m_letters.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        m_letters.push_back({character, IsControl(character) ? Font::Glyph{} : font.Find(character)});
    }
    AlignColumn(m_letters);
}

void TextLayout::Wrap(float width) {
    m_lines.clear();
    for (std::size_t first = 0; first < m_letters.size(); first = m_lines.back().end) {
        Line line{first, FillLine(first, width)};
        for (const Letter& letter : Letters(line)) {
            if (!IsBlank(letter.character)) line.width = letter.x + letter.glyph.advance;
        }
        m_lines.push_back(line);
    }
    // The loop makes lines from letters only, so an empty text, or the place after a final line
    // break, gets its empty line here.
    if (m_letters.empty() || m_letters.back().character == U'\n') {
        m_lines.push_back({m_letters.size(), m_letters.size()});
    }
}

std::size_t TextLayout::FillLine(std::size_t first, float width) {
    float x = 0;
    for (std::size_t i = first; i < m_letters.size(); ++i) {
        Letter& letter = m_letters[i];
        letter.x = x;
        if (letter.character == U'\n') return i + 1;
        // A tab always moves on: from 3 to 4, and from 4 to 6.
        x = letter.character == U'\t' ? (std::floor(x / kTabStop) + 1) * kTabStop : x + letter.glyph.advance;
        // Blanks may hang over the edge. The first letter is accepted at any width, since an empty
        // line would keep `Wrap` from ever advancing.
        if (x <= width + kSlack || i == first || IsBlank(letter.character)) continue;

        // Looks back from the letter that did not fit. If that is the "d" of "ab cd", a break
        // before it would split a word, so the line ends after the space and "cd" starts the next.
        for (std::size_t end = i; end > first; --end) {
            if (MayBreakBetween(m_letters[end - 1].character, m_letters[end].character)) return end;
        }
        // A word that is longer than the line has to be cut.
        return i;
    }
    return m_letters.size();
}

Vec2 TextLayout::Size(float lineSpacing) const {
    if (m_letters.empty()) return Vec2(0);
    // The first line counts as 1 em and each further one adds the spacing: three lines at 1.2 are
    // 3.4 high.
    return {std::ranges::max(m_lines, {}, &Line::width).width,
            1 + lineSpacing * static_cast<float>(m_lines.size() - 1)};
}

}  // namespace hexfront
