/*
 * Checks the small interface helpers on a test canvas: child searches, button listeners, asset
 * loading, shaped tap areas, digit arithmetic and the scroll list that reuses its rows. Most tests
 * build objects from a short template, act by taps, drags or frames, and read the result back. The
 * list tests share a fixture that records which item each row was last given, so they can compare
 * items and positions after scrolling.
 */
#include <map>

#include "framework/ui/InfiniteScroll.h"
#include "framework/ui/MathUtil.h"
#include "framework/ui/PhysicsShapeRaycastFilter.h"
#include "framework/ui/ub.h"
#include "support/UiTest.h"

namespace hexfront {
namespace {

using UiHelpers = UiTest;

TEST_F(UiHelpers, SearchesTakeTheChildrenBeforeAnythingDeeper) {
    const Ref<Object> root = Show(R"({Text: {text: root}, children: [
        {name: A, Text: {text: a}, children: [{name: B, Text: {text: deep}}]},
        {name: B, Text: {text: b}, active: false}]})");
    // The deep B comes first in the text, but the direct child wins, even though it is inactive.
    EXPECT_EQ(ub::SearchChildText(*root, "B")->GetText(), "b");
    EXPECT_FALSE(ub::SearchChild<Text>(*root, "C"));

    std::string order;
    // Goes level by level and leaves out the root's own text.
    for (const Ref<Text>& text : ub::GetComponentsInChildrenAll<Text>(*root)) order += text->GetText() + " ";
    EXPECT_EQ(order, "a b deep ");
}

TEST_F(UiHelpers, AButtonKeepsOnlyItsLatestListener) {
    Button& button = *Show("{size: 99, Button: }")->Get<Button>();
    std::string heard;
    ub::SetOnClickListener(button, {&button, [&heard] { heard += "first"; }});
    ub::SetOnClickListener(button, {&button, [&heard] { heard += "second"; }});
    Tap({800, 450});
    // A null listener removes the last one, so the second tap adds nothing to what was heard.
    ub::SetOnClickListener(button, nullptr);
    Tap({800, 450});
    EXPECT_EQ(heard, "second");
}

TEST_F(UiHelpers, AnAssetOrNullArrivesAFrameLater) {
    const auto package = std::make_shared<Package>(m_host.builtIn);
    Component& owner = *m_canvas->Get<Canvas>();
    std::vector<bool> found;
    for (const std::string_view name : {Font::kDefaultName, {"missing"}}) {
        owner.Run(ub::LoadAsset<Font>(package, std::string(name), {&owner, [&found](FontPtr font) {
                                                                       found.push_back(font != nullptr);
                                                                   }}));
    }
    // Even the built-in font, which is there already, must not reach its callback inside Run;
    // callers can rely on it coming later.
    EXPECT_TRUE(found.empty());
    RunFrames();
    EXPECT_EQ(found, (std::vector{true, false}));
}

TEST_F(UiHelpers, AShapeFilterLetsTapsBesideTheShapeThrough) {
    const Ref<Object> cell =
        Show("{anchor: bottom-left, size: [400, 200], Image: , PhysicsShapeRaycastFilter: }");
    // Without a sprite there is no shape to hit, so the whole cell lets taps through.
    EXPECT_FALSE(UiSystem::TopHit({200, 100}));
    cell->Get<Image>()->SetSprite(
        MakeSprite({.size = Vec2(200), .shapes = {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}}}));
    // The diamond stretches over the 400x200 cell, so a point hits while |x - 200| / 200 + |y -
    // 100| / 100 is at most 1: {290, 145} gives 0.9, {310, 155} gives 1.1.
    const struct {
        Vec2 point;
        bool hits;
    } cases[]{
        {{200, 100}, true}, {{5, 100}, true}, {{290, 145}, true}, {{310, 155}, false}, {{20, 20}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UiSystem::TopHit(c.point) == cell, c.hits) << c.point.x;
}

TEST(MathUtil, DigitsAreExactAtEveryMagnitude) {
    // Negative values count as one digit. 999'999'999 would round up to a power of ten in float
    // arithmetic and give 10.
    for (const auto& [value, digits] :
         std::map<int, int>{{-50, 1}, {0, 1}, {9, 1}, {10, 2}, {999'999'999, 9}}) {
        EXPECT_EQ(MathUtil::GetDigit(value), digits) << value;
    }
    // Places count from 0 at the ones, both ends included: places 1 and 2 of 12345 are 4 and 3, so
    // 34. The sign is kept, and the highest place of an int must work without overflow.
    EXPECT_EQ(MathUtil::GetDigits(12345, 1, 2), 34);
    EXPECT_EQ(MathUtil::GetDigits(-12345, 1, 2), -34);
    EXPECT_EQ(MathUtil::GetDigits(2'147'483'647, 8, 9), 21);
}

class RecyclingList : public UiTest {
protected:
    /// A window of that size at the screen's lower left, whose list notes the item that each row shows.
    InfiniteScroll& ShowList(const std::string& size, const std::string& content) {
        Show("{anchor: bottom-left, size: " + size +
             ", ScrollView: {onValueChanged: OnValueChanged}, children: [{name: List, " + content + "}]}");
        auto& list = The<InfiniteScroll>("List");
        list.Init();
        // Has to be set before ResetItem, which hands out the first items. Keyed by row, so a
        // reused row replaces its old item.
        list.SetOnUpdateItemFunc({&list, [this](int item, Ref<Object> row) { m_items[row.Get()] = item; }});
        list.ResetItem();
        return list;
    }

    /// The position of each item that has a row.
    std::map<int, Vec2> Rows() const {
        std::map<int, Vec2> rows;
        for (const auto& [row, item] : m_items) rows[item] = row->AnchoredPosition();
        return rows;
    }

    std::map<Object*, int> m_items;
};

TEST_F(RecyclingList, AGridReusesItsRowsInBothDirections) {
    InfiniteScroll& list = ShowList("[900, 600]", R"(anchor: stretch-top,
        InfiniteScroll: {instantateItemCount: 12, horizontalItemCount: 3},
        children: [{anchor: top-left, size: [250, 300]}])");
    Object& content = list.GetObject();
    // The gap is (900 - 3 * 250) / 4 = 37.5, so a row takes 337.5. Seven items need three rows: 3
    // * 337.5 + 37.5 = 1050. An empty list still fills the window.
    for (const auto& [items, height] : std::map<int, float>{{0, 600}, {7, 1050}, {90, 10162.5F}}) {
        list.FixContentWidth(items);
        EXPECT_EQ(content.Size(), Vec2(900, height));
    }
    EXPECT_EQ(Rows().at(4), Vec2(325, -375));

    // The top row moves to the end only after two rows have passed, 675 units: 670 is not enough,
    // 690 is.
    Drag({400, 100}, {400, 770});
    EXPECT_EQ(Rows().begin()->first, 0);
    Drag({400, 100}, {400, 120});
    EXPECT_EQ(Rows().begin()->first, 3);
    EXPECT_EQ(Rows().at(14), Vec2(612.5F, -1387.5F));

    content.SetAnchoredPosition({0, 9000});
    RunFrames();
    const std::map<int, Vec2> far = Rows();
    EXPECT_EQ(far.begin()->first, 75);
    // Forgetting the record shows that UpdateItem reports every row again without moving any.
    m_items.clear();
    list.UpdateItem();
    EXPECT_EQ(Rows(), far);

    list.ResetItem();
    RunFrames();
    EXPECT_EQ(Rows().rbegin()->first, 11);
    // Pulling past the top brings up items -3 to -1, so an update function must expect numbers
    // outside its data.
    Drag({400, 500}, {400, 300});
    EXPECT_EQ(Rows().begin()->first, -3);
    // Twelve rows and the one they were copied from: scrolling has created none.
    EXPECT_EQ(content.ChildCount(), 13);
}

TEST_F(RecyclingList, ASidewaysListTurnsItsScrollView) {
    InfiniteScroll& list =
        ShowList("[1600, 300]", R"(anchor: stretch-left, InfiniteScroll: {direction: Horizontal},
        children: [{anchor: left, size: [200, 300]}])");
    for (const auto& [items, width] : std::map<int, float>{{5, 1600}, {20, 4000}}) {
        list.FixContentWidth(items);
        EXPECT_EQ(list.GetObject().Size(), Vec2(width, 300));
    }
    // The drag also goes 100 upwards, but the content may move only sideways.
    Drag({900, 100}, {250, 200});
    EXPECT_EQ(list.GetObject().AnchoredPosition(), Vec2(-650, 0));
    EXPECT_EQ(Rows().begin()->first, 2);
    EXPECT_EQ(Rows().at(10), Vec2(2000, 0));
}

}  // namespace
}  // namespace hexfront
