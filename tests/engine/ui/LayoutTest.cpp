/*
 * Checks where layout groups place their children and how groups fit themselves to content, in
 * screen coordinates with y pointing up. Each test builds a tree from text, lets the layout run
 * and compares the resulting rectangles or sizes with figures worked out by hand.
 */
#include "support/UiTest.h"

namespace hexfront {
namespace {

using Layout = UiTest;

TEST_F(Layout, GroupsPlaceTheirShownChildren) {
    // Padding runs left, top, right, bottom: the first child starts at x 1 with its top at 200 -
    // 2, and the next at 1 + 40 + 10. A spacing of 170 leaves 30 of the height, shared as 10 and
    // 20 between children of 20 and 40. Two cells of 145 and a gap of 10 just fill 300, while
    // cells of 146 wrap.
    const struct {
        const char* group;
        Rect first;
        Rect last;
    } cases[]{
        {"HorizontalLayout: {spacing: 10, padding: [1, 2, 3, 4]}",
         {{1, 178}, {41, 198}},
         {{51, 158}, {111, 198}}},
        {"HorizontalLayout: {align: BottomRight}", {{200, 0}, {240, 20}}, {{240, 0}, {300, 40}}},
        {"HorizontalLayout: {align: Center, expandWidth: true}",
         {{50, 90}, {90, 110}},
         {{190, 80}, {250, 120}}},
        {"HorizontalLayout: {controlWidth: true, expandWidth: true}",
         {{0, 180}, {150, 200}},
         {{150, 160}, {300, 200}}},
        {"VerticalLayout: {controlWidth: true, expandWidth: true}",
         {{0, 180}, {300, 200}},
         {{0, 140}, {300, 180}}},
        {"VerticalLayout: {controlHeight: true, spacing: 170}", {{0, 190}, {40, 200}}, {{0, 0}, {60, 20}}},
        {"GridLayout: {cell: [145, 50], spacing: 10}", {{0, 150}, {145, 200}}, {{155, 150}, {300, 200}}},
        {"GridLayout: {cell: [146, 50], spacing: 10}", {{0, 150}, {146, 200}}, {{0, 90}, {146, 140}}},
        {"GridLayout: {cell: 50, columns: 1, align: Center}",
         {{125, 100}, {175, 150}},
         {{125, 50}, {175, 100}}},
    };
    for (const auto& c : cases) {
        const Ref<Object> group =
            Show(std::string("{anchor: bottom-left, size: [300, 200], ") + c.group + R"(,
            children: [{size: [40, 20]}, {size: 99, active: false}, {size: [60, 40], anchor: top-right}]})");
        RunFrames(3);
        // The hidden middle child takes up no place, so the shown ones are 0 and 2.
        EXPECT_TRUE(IsAt(UiSystem::ScreenRect(*group->Child(0)), c.first.min, c.first.max)) << c.group;
        EXPECT_TRUE(IsAt(UiSystem::ScreenRect(*group->Child(2)), c.last.min, c.last.max)) << c.group;
    }
}

TEST_F(Layout, AScaledChildCanCountAtItsScaledSize) {
    Show(R"({anchor: bottom-left, size: [300, 40], HorizontalLayout: {scaleWidth: true, scaleHeight: true},
             children: [{name: Big, size: 20, scale: 2}, {name: Next, size: 20}]})");
    EXPECT_TRUE(IsAt(RectOf("Big"), {0, 0}, {40, 40}));
    EXPECT_TRUE(IsAt(RectOf("Next"), {40, 20}, {60, 40}));
}

TEST_F(Layout, NestedGroupsFitAWrappedTextInOneFrame) {
    const Ref<Object> outer = Show(R"(
size: [120, 0]
VerticalLayout: {controlWidth: true, controlHeight: true, expandWidth: true, padding: [10, 10, 10, 10]}
FitToContent: {height: true}
children:
  - VerticalLayout: {controlWidth: true, controlHeight: true, spacing: 5}
    children:
      - {name: Body, Text: {text: 戦車, size: 20, lineSpacing: 1.5}}
      - {size: 7})");
    // Padding 20, one line of 20, spacing 5 and the second child's 7.
    EXPECT_NEAR(outer->Size().y, 20 + 20 + 5 + 7, 0.01F);
    The<Text>("Body").SetText("一二三四五六七八九十百");
    RunFrames();
    // The inner width of 100 holds five characters of size 20, so eleven take three lines: 20 for
    // the first and 30 for each further one make 80.
    EXPECT_NEAR(outer->Size().y, 20 + 80 + 5 + 7, 0.01F);
}

}  // namespace
}  // namespace hexfront
