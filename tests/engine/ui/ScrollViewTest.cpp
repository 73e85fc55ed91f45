/*
 * Scrolls a tall content behind a window of 400 by drag, fling, wheel, scrollbar and code, and
 * checks where it comes to rest. The content hangs from the top, so its anchored y is the offset:
 * 0 at the top and 1600 - 400 = 1200 at the end. It is itself a button, so m_clicks tells a click
 * from a scroll.
 */
#include "engine/ui/ScrollView.h"
#include "support/UiTest.h"

namespace hexfront {
namespace {

constexpr Vec2 kCenter{800, 450};
constexpr float kEnd = 1200;

/// A window from y 250 to 650 onto a button four times as high, with a scrollbar at x 1100.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        Show(R"(
children:
  - name: View
    size: 400
    ScrollView: {verticalBar: Bar}
    children: [{name: Content, anchor: stretch-top, size: [0, 1600], Button: }]
  - name: Bar
    position: [300, 0]
    size: [20, 400]
    Scrollbar: {handle: Handle}
    children: [{name: Handle, anchor: stretch}])");
        The<Button>("Content").SetOnClick({m_canvas, [this] { ++m_clicks; }});
    }

    Object& Content() const { return *m_canvas->FindDescendant("Content"); }
    float Offset() const { return Content().AnchoredPosition().y; }

    void Fling() {
        Press(kCenter);
        for (int step = 1; step <= 4; ++step) MoveTo(kCenter + Vec2(0, 30 * step));
        Release(kCenter + Vec2(0, 150));
    }

    int m_clicks = 0;
};

TEST_F(Scrolling, ADragScrollsInPlaceOfAClickButASlipDoesNot) {
    Drag(kCenter, kCenter + Vec2(3, 8));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(Offset(), 0);

    Screen::Get().Resize({3200, 1800});
    // The canvas scale is now 2, so 200 pixels move the content by 100. The 80 sideways are
    // ignored.
    Drag(kCenter * 2.F, kCenter * 2.F + Vec2(80, 200));
    RunSeconds(1);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(Content().AnchoredPosition(), Vec2(0, 100));
    EXPECT_TRUE(IsAt(UiSystem::VisibleRect(Content()), {1200, 500}, {2000, 1300}));
}

TEST_F(Scrolling, AFlingCoastsToRestUnlessItIsGrabbedOrCodeMovesTheContent) {
    Fling();
    RunSeconds(3);
    const float rest = Offset();
    EXPECT_GT(rest, 350);
    RunFrames();
    EXPECT_EQ(Offset(), rest);

    Fling();
    Press(kCenter);
    const float grabbed = Offset();
    RunSeconds(1);
    EXPECT_EQ(Offset(), grabbed);
    Release(kCenter);

    Fling();
    Content().SetAnchoredPosition(Vec2(0));
    RunSeconds(1);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(Scrolling, TheEndsGiveAndSpringBack) {
    Drag(kCenter, kCenter - Vec2(0, 300));
    // Past the end the content follows by less than half of the 300 dragged.
    EXPECT_LT(Offset(), -30);
    EXPECT_GT(Offset(), -150);
    RunSeconds(1);
    EXPECT_EQ(Offset(), 0);

    // From 200 short of the end a fling overshoots, since a free one travels more than 350.
    Content().SetAnchoredPosition({0, kEnd - 200});
    Fling();
    RunSeconds(2);
    EXPECT_NEAR(Offset(), kEnd, 0.02F);

    Content().SetSize({400, 100});
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 0, 0.02F) << "a short content rests at its pivot's side";
    EXPECT_FALSE(UiSystem::TopHit({1100, 450})) << "a full scrollbar is gone";
}

TEST_F(Scrolling, TheWheelAndTheScrollbarMoveItWithinItsEnds) {
    MoveTo(kCenter);
    // Scrolling up at the top does nothing; the two notches down then move 120 each.
    Send(WheelEvent{{0, 5}});
    Send(WheelEvent{{0, -2}});
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 240, 0.01F);
    // The handle is 400 / 1600 of the bar, or 100, which leaves 300 to travel. An offset of 240 is
    // a fifth of 1200, so its top sits 60 below 650.
    EXPECT_TRUE(IsAt(RectOf("Handle"), {1090, 490}, {1110, 590}));

    Drag({1100, 580}, {1100, 480});
    // 100 of the 300 pixels of travel are a third of 1200, added to 240.
    EXPECT_NEAR(Offset(), 640, 0.01F);
    Tap({1100, 255});
    EXPECT_NEAR(Offset(), kEnd, 0.01F);
}

TEST_F(Scrolling, ListenersHearOnceOfAMoveMadeByCode) {
    std::vector<float> heard;
    The<ScrollView>("View").OnValueChanged().Add({m_canvas, [&heard](Vec2 at) { heard.push_back(at.y); }});
    for (const float offset : {kEnd / 2, kEnd * 9}) {
        Content().SetAnchoredPosition({0, offset});
        RunFrames(5);
    }
    The<ScrollView>("View").ScrollToTop();
    RunFrames(5);
    // The value is 1 at the top and 0 at the end. Nine times the end is heard once, as 0, with no
    // steps between.
    EXPECT_EQ(heard, (std::vector{0.5F, 0.F, 1.F}));
}

}  // namespace
}  // namespace hexfront
