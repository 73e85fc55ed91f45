/*
 * Composes toy machines from one line of YAML and checks the drawings that come back. Compose
 * writes the line into a scratch content folder and runs ComposeMachines on it; the tests then
 * read the SVG text of the frames, where the pivot tells which way a part faces and the order of
 * the paints tells what covers what.
 */
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Geometry.h"
#include "pack/Files.h"
#include "pack/art/machines/MachineComposer.h"

namespace hexfront::pack {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

std::vector<Drawing> Compose(const std::string& machine, Problems& problems) {
    const ScratchFolder content;
    std::filesystem::create_directories(content.Path() / "art/machines");
    ReplaceFile(content.Path() / "art/machines/machines.yaml", "machines:\n  en_toy: " + machine);
    return ComposeMachines(content.Path(), problems);
}

Vec2 PivotOf(const Drawing& drawing) {
    // The 12 skipped characters are the attribute's name, its equals sign and the opening quote,
    // so reading starts at the first number and ends before the closing quote.
    Vec2 pivot(0);
    std::istringstream(drawing.svg.substr(drawing.svg.find("data-pivot=\"") + 12)) >> pivot.x >> pivot.y;
    return pivot;
}

TEST(Machines, FramesTurnClockwiseFromTheUpperRight) {
    // A speck far ahead of the origin leaves the pivot in the opposite corner of the picture.
    Problems problems;
    const auto frames = Compose("{body: [{at: [200, 0, 0]}], head: [{at: [200, 0, 0]}]}", problems);
    ASSERT_THAT(problems, IsEmpty());
    ASSERT_EQ(frames.size(), 12U);

    // Fractions count from the lower left, so a pivot at 0, 0 means that the speck lies to the
    // upper right. The list is gone through twice, first for the body and then for the head: frame
    // 7 is en_toy_head0001 and takes the pivot 0, .5.
    const Vec2 pivots[]{{0, 0}, {0, .5}, {0, 1}, {1, 1}, {1, .5}, {1, 0}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].name, fmt::format("en_toy_{}000{}", i < 6 ? "body" : "head", i % 6));
        EXPECT_LT(distance(PivotOf(frames[i]), pivots[i % 6]), .1F) << frames[i].name;
    }
}

TEST(Machines, ALampSunkIntoTheNoseIsHiddenFromBehind) {
    Problems problems;
    const auto frames =
        Compose("{head: [{}], body: [{at: [19, 0, 0], size: 8, glows: true, paint: '#ff0000'}, {size: 40}]}",
                problems);
    ASSERT_EQ(frames.size(), 12U);

    // What is written later in an SVG is painted over what came before, so the lamp is on top when
    // its red first occurs after the white of the unpainted block.
    const auto isLampOnTop = [&](std::size_t frame) {
        return frames[frame].svg.find("#ff0000") > frames[frame].svg.find("#ffffff");
    };
    // Frames 0 and 5 face up and away from the viewer, frames 2 and 3 down and towards him. The
    // sideways frames 1 and 4 are left open.
    EXPECT_FALSE(isLampOnTop(0));
    EXPECT_TRUE(isLampOnTop(2));
    EXPECT_TRUE(isLampOnTop(3));
    EXPECT_FALSE(isLampOnTop(5));
}

TEST(Machines, AFaultyOneIsRefused) {
    const struct {
        const char* machine;
        const char* reason;
    } cases[]{
        {"{body: [{}]}", "needs a body and a head"},
        {"{body: [{colour: 1}], head: [{}]}", "unknown field"},
    };
    for (const auto& c : cases) {
        Problems problems;
        EXPECT_THAT(Compose(c.machine, problems), IsEmpty());
        ASSERT_EQ(problems.size(), 1U) << c.machine;
        EXPECT_THAT(problems[0].ToString(), HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace hexfront::pack
