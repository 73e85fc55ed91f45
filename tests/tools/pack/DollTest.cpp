/*
 * Checks the drawing of dolls from a cast of looks and a library of SVG parts. The small tests run
 * a one-line cast and a one-line picture through Paint and search the drawing or the problems for
 * a piece of text; the last one composes the real content folder.
 */
#include <map>

#include <gmock/gmock.h>

#include "pack/Yaml.h"
#include "pack/art/doll/DollComposer.h"
#include "pack/art/doll/Painter.h"
#include "pack/art/doll/Solid.h"

namespace hexfront::pack::doll {
namespace {

using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// Paints `body`, which stands on line 2, for the last look of `looks`, which stands on line 3.
std::string Paint(const std::string& body, const std::string& looks, Problems& problems) {
    const auto cast = ParseYaml(
        "defaults: {hair: '#808080', fur: '{hair}', hat: none, tilt: 0}\n"
        "presets: {crew: {hat: cap, tilt: 2.5}}\nlooks: {" +
            looks + "}",
        "cast.yaml", problems);
    PartLibrary parts;
    // The part hat-loop uses itself, so it does no harm until a look wears it.
    parts.Add("parts.svg",
              "<svg><rect id='hat-cap'/><circle id='hat-beret'/><use id='hat-loop' href='#hat-loop'/>\n"
              "<svg id='picture'>" +
                  body + "</svg></svg>",
              problems);
    return Painter(parts, ReadCast(cast.value(), problems).back(), problems).Paint("picture");
}

TEST(Doll, ALookChoosesItsPartsAndColours) {
    // A look's own values beat those it gets through `like`, in whichever order they are written:
    // with crew's cap and its own beret, the circle is drawn. `like` also works through several
    // looks: b gets the cap from crew by way of a, but keeps its own tilt of -1. The default hat,
    // none, draws nothing and is no mistake, nor is a missing part marked as optional. Since fur
    // is defined as {hair}, red hair makes red fur. A data-set holds only inside its element: the
    // tilt is 7 within the group and 0 again after it.
    const struct {
        const char* looks;
        const char* body;
        const char* drawn;
    } cases[]{
        {"a: {like: [crew]}", "<use href='#hat-{hat}' x='{tilt}'/>", R"(<g x="2.5"><rect>)"},
        {"a: {hat: beret, like: [crew]}", "<use href='#hat-{hat}'/>", "<circle>"},
        {"a: {like: [crew]}, b: {like: [a], tilt: -1}", "<use href='#hat-{hat}' x='{tilt}'/>",
         R"(<g x="-1"><rect>)"},
        {"a: {}", "<g><use href='#hat-{hat}'/><use href='#hat-cap-back' data-optional=''/></g>", "<g></g>"},
        {"a: {hair: '#ff0000'}", "", ".fur{fill:#ff0000;"},
        {"a: {}", "<g data-set='tilt: 7'><a x='{tilt}'/></g><a x='{tilt}'/>",
         R"(<a x="7"></a></g><a x="0">)"},
        // The mirrored copy is shaded the other way, so that both are lit from the left.
        {"a: {}", "<path data-flip='' class='fur' data-cel='4 6'/>", "translate(4 -6)"},
        {"a: {}", "<g data-flip=''><path data-flip='' class='fur' data-cel='4 6'/></g>", "translate(-4 -6)"},
    };
    for (const auto& c : cases) {
        Problems problems;
        EXPECT_THAT(Paint(c.body, c.looks, problems), HasSubstr(c.drawn)) << c.looks << c.body;
        EXPECT_THAT(problems, IsEmpty()) << c.looks << c.body;
    }
}

TEST(Doll, AMistakeIsReportedOnceWithItsPlace) {
    const struct {
        const char* looks;
        const char* body;
        const char* problem;
    } cases[]{
        {"a: {hat: bret}", "<use href='#hat-{hat}' data-mirror=''/>",
         "parts.svg:2: there is no part \"hat-bret\" (drawing a)"},
        {"a: {hat: loop}", "<use href='#hat-{hat}'/>", "parts.svg:1: a part cannot contain itself"},
        {"a: {hat: '{hat}'}", "<a x='{hat}'/>", "parts.svg:2: nothing gives a value"},
        {"a: {hair: '#80808'}", "<path class='hair' data-cel='1 1'/>",
         "parts.svg:2: \"hair\" is not a colour"},
        {"a: {}", "</svg><svg id='hat-cap'>", "parts.svg:2: there is already a part"},
        {"a: {hta: cap}", "", "cast.yaml:3: \"hta\" is not among the defaults"},
        {"a: {like: [a]}", "", "cast.yaml:3: `like` must name"},
    };
    for (const auto& c : cases) {
        Problems problems;
        Paint(c.body, c.looks, problems);
        // This has to stop the test, since the next line reads the first problem.
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_THAT(problems[0].ToString(), HasSubstr(c.problem));
    }
}

TEST(Doll, ASolidShowsItsFrontAndTopWhicheverWayItIsWound) {
    // The same square, its corners listed in opposite directions. Exactly two facets may come
    // back, so the hidden sides must be left out.
    for (const char* square : {"0,0 10,0 10,10 0,10", "0,10 10,10 10,0 0,0"}) {
        EXPECT_THAT(Extrude(square, 100),
                    UnorderedElementsAre(Field(&Facet::tone, "lit"), Field(&Facet::tone, "top")))
            << square;
    }
}

TEST(Doll, TheCastIsDrawnWithNoTwoPicturesAlike) {
    Problems problems;
    const auto drawings = ComposeDolls(HEXFRONT_SOURCE_DIR "/content", problems);
    // Not fatal, so that one run lists every problem in the content.
    for (const Problem& problem : problems) ADD_FAILURE() << problem.ToString();
    // Without a drawing the loop below would pass having compared nothing.
    ASSERT_THAT(drawings, Not(IsEmpty()));

    // Among other things, this holds that the idle frames move.
    std::map<std::string_view, std::string_view> names;
    for (const Drawing& drawing : drawings) {
        // The drawing's text is the key, so a second drawing with equal text is not inserted and
        // `first` leads to the name of the earlier one. The map holds views into `drawings`, which
        // must outlive it.
        const auto [first, isNew] = names.try_emplace(drawing.svg, drawing.name);
        EXPECT_TRUE(isNew) << drawing.name << " is the same as " << first->second;
    }
}

}  // namespace
}  // namespace hexfront::pack::doll
