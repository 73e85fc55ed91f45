/*
 * Checks text from raw bytes to drawn pixels: cutting UTF-8, wrapping lines, fitting a Text into
 * its rectangle, listing the visible texts and keeping glyph pictures in an atlas. Some tests call
 * the functions and classes directly; the others build a scene with Show and read the result from
 * the component, the UI system or the draw list. Many expected sizes rest on full-width characters
 * being as wide as the font size.
 */
#include <cmath>
#include <set>

#include "engine/core/Utf8.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "support/UiTest.h"

namespace hexfront {
namespace {

using Texts = UiTest;

TEST(Utf8, CountsAndCutsByCharactersEvenInDamagedText) {
    const struct {
        std::string_view text;
        // A byte that belongs to no complete character counts as one by itself, so the cut-off
        // \xE6\x88 makes 2, and the invalid \xC0\xAF with its exclamation mark makes 3.
        int count;
        std::string_view firstTwo;
    } cases[]{
        {"", 0, ""},
        {"aé戦😀", 4, "aé"},
        {"😀戦車", 3, "😀戦"},
        {"\xE6\x88", 2, "\xE6\x88"},
        {"\xE6"
         "ab",
         3,
         "\xE6"
         "a"},
        {"\xC0\xAF!", 3, "\xC0\xAF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterCount(c.text), c.count) << c.text;
        EXPECT_EQ(FirstCharacters(c.text, 2), c.firstTwo) << c.text;
    }
}

TEST_F(Texts, LinesBreakByJapaneseRulesAndKeepWordsWhole) {
    // Each line is given a little more room than its first `fitting` characters need.
    const struct {
        std::string_view text;
        int fitting;
        // Counted in characters, with spaces and line breaks belonging to the line they end:
        // "tank" and three spaces make 7. 。 may not open a line, nor 「 close one, so a line ends
        // early before them. A run too long for any line is cut, and a width that fits nothing
        // still takes one character a line.
        std::vector<std::size_t> lineLengths;
    } cases[]{
        {"一二三四五", 3, {3, 2}},  {"一二三。四", 3, {2, 3}}, {"一二三ッ！", 4, {2, 3}},
        {"一二「三」", 3, {2, 3}},  {"一二三Maus", 5, {3, 4}}, {"tank   go", 4, {7, 2}},
        {"00000000", 3, {3, 3, 2}}, {"一二", 0, {1, 1}},       {"一\r\n\n二\n", 3, {3, 1, 2, 0}},
    };
    TextLayout layout;
    for (const auto& c : cases) {
        layout.SetText(FirstCharacters(c.text, c.fitting), *Font::Default());
        layout.Wrap(99);
        // The extra 0.01 keeps rounding from pushing the last fitting character onto the next
        // line.
        const float width = layout.Size(1).x + 0.01F;
        layout.SetText(c.text, *Font::Default());
        layout.Wrap(width);
        std::vector<std::size_t> lengths;
        for (const auto& line : layout.Lines()) lengths.push_back(line.end - line.first);
        EXPECT_EQ(lengths, c.lineLengths) << c.text;
    }
}

TEST_F(Texts, AlignsMeasuresAndShrinks) {
    Show("{name: T, size: [100, 60], Text: {text: 戦車, size: 20, minSize: 10, lineSpacing: 1.5}}");
    auto& text = The<Text>("T");
    for (const auto& [alignment, corner] : {std::pair{Alignment::TopLeft, Vec2(-50, 10)},
                                            {Alignment::Center, Vec2(-20, -10)},
                                            {Alignment::BottomRight, Vec2(10, -30)}}) {
        text.SetAlignment(alignment);
        // The 100 by 60 rectangle is centred on the origin with y upwards, and two characters of
        // 20 cover 40 by 20, so the top left text starts at (-50, 30 - 20).
        EXPECT_TRUE(IsAt(text.InkRect(), corner, corner + Vec2(40, 20)));
    }
    text.SetText("一\t二");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 60);
    text.SetText("一\t\t二三\n一二\t\t三");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 95);

    text.SetText("一二三四五六七八九十百");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 220);
    // Five characters of 20 fit into a width of 100, so eleven take three lines: 20 + 2 * 20 * 1.5
    // = 80.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 80);
    // At 17 there are still three lines, 17 + 51 = 68 high and too much for 60. At 16 six
    // characters fit a line, and two lines need only 40.
    EXPECT_EQ(text.ShownFontSize(), 16);
    EXPECT_FALSE(text.Overflows());
    text.SetWraps(false);
    // On a single line even the minimum size needs 11 * 10 = 110 of the 100 there are.
    EXPECT_EQ(text.ShownFontSize(), 10);
    EXPECT_TRUE(text.Overflows());

    text.SetText("★※\n😀 a😀");
    EXPECT_EQ(text.MissingCharacters(), "😀");
}

TEST_F(Texts, OnlyThoseThatCanBeSeenAreVisible) {
    Show(R"(
children:
  - {Text: {text: seen}}
  - {Text: {text: ""}}
  - {Text: {text: clear, color: "#ffffff00"}}
  - {Text: {text: hidden}, active: false}
  - {Text: {text: shrunk}, scale: [0, 1, 1]}
  - {Text: {text: away}, position: [900, 0]}
  - {OpacityGroup: {opacity: 0}, children: [{Text: {text: faded}}]}
  - size: 100
    RectClip:
    children: [{Text: {text: peeping}, position: [0, 55]}, {Text: {text: clipped}, position: [0, 70]}])");
    std::vector<std::string> seen;
    for (const Ref<Text>& text : UiSystem::VisibleTexts()) seen.push_back(text->GetText());
    EXPECT_EQ(seen, (std::vector<std::string>{"seen", "peeping"}));
}

TEST_F(Texts, AnUprightTextIsDrawnPixelForPixelAtTheWindowsSize) {
    Screen::Get().Resize({2400, 1350});
    Show("{position: [0.3, 0.4], Text: {text: 国, size: 40}}");
    const DrawList& list = m_engine.Draw();
    ASSERT_EQ(list.Batches().size(), 1U);
    const auto corners = list.Vertices(list.Batches()[0]);
    const Vec2 size = corners[2].position - corners[0].position;
    EXPECT_EQ(corners[0].position, glm::round(corners[0].position));
    EXPECT_EQ(size, glm::abs(corners[2].uv - corners[0].uv) * float{GlyphAtlas::kPageSize});
    EXPECT_NEAR(size.y, 57, 5);
}

TEST_F(Texts, AGrowingTextReusesAFewGlyphSizes) {
    const Ref<Object> object = Show("{Text: {text: 国, size: 40}}");
    std::set<std::pair<float, float>> glyphs;
    for (int frame = 0; frame < 40; ++frame) {
        object->SetLocalScale(1 + static_cast<float>(frame) / 40);
        RunFrames();
        const DrawList& list = m_engine.Draw();
        const Vec2 uv = list.Vertices(list.Batches()[0])[0].uv;
        glyphs.emplace(uv.x, uv.y);
    }
    EXPECT_EQ(glyphs.size(), 3U);
}

TEST_F(Texts, AFullAtlasKeepsThePresentPictureAndReturnsToItsBudget) {
    const FontPtr font = Font::Default();
    GlyphAtlas atlas;
    // Each i asks for a different picture, since the remainder sets the size and the quotient the
    // last argument: 130 gives 30 below the maximum and 2.
    const auto find = [&](int i) {
        return atlas.Find(*font, font->Find(U'国').index, GlyphAtlas::kMaxPixelSize - i % 50,
                          static_cast<float>(i / 50));
    };
    const auto inkOf = [](const GlyphAtlas::Picture& picture) {
        const Vec2i first(picture.uv.At({0, 0.5F}) * float{GlyphAtlas::kPageSize});
        int ink = 0;
        for (int x = 0; x < static_cast<int>(picture.pixels.Width()); ++x) {
            ink += picture.texture->Pixels()[first.y * GlyphAtlas::kPageSize + first.x + x].a;
        }
        return ink;
    };

    atlas.BeginPicture();
    const GlyphAtlas::Picture first = find(0);
    const int ink = inkOf(first);
    ASSERT_GT(ink, 0);
    // All of these belong to one picture, so no page may be reused and the atlas has to grow past
    // its budget.
    for (int i = 1; i < 130; ++i) find(i);
    EXPECT_GT(atlas.PageCount(), GlyphAtlas::kPageBudget);
    EXPECT_EQ(inkOf(first), ink);

    // Now each glyph begins a new picture, which frees the pages of earlier ones for reuse.
    for (int i = 130; i < 260; ++i) {
        atlas.BeginPicture();
        find(i);
    }
    EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kPageBudget);
    EXPECT_EQ(inkOf(find(0)), ink);
}

}  // namespace
}  // namespace hexfront
