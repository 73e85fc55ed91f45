/*
 * Resizes the screen and checks that the camera adds side bars on wider screens and a taller view
 * on narrower ones.
 */
#include "framework/StableAspect.h"
#include "support/EngineTest.h"

namespace hexfront {
namespace {

using StableAspectTest = EngineTest;

TEST_F(StableAspectTest, KeepsTheWholeViewOnAnyScreenAndResetsTheFrameRate) {
    Time::SetTargetFrameRate(60);
    const Ref<Camera> camera = Build("{Camera: {}, StableAspect: {}}")->Get<Camera>();
    EXPECT_EQ(Time::TargetFrameRate(), 30);

    // 2400x1080 leaves (2400 - 1920) / 2 = 240 pixels a side, a tenth of the width. 4:3 needs
    // 2.925 * (16/9) / (4/3) = 3.9.
    const struct {
        Vec2i screen;
        float size, bar;
    } cases[]{{{1600, 900}, 2.925F, 0}, {{2400, 1080}, 2.925F, 0.1F}, {{1440, 1080}, 3.9F, 0}};
    for (const auto& c : cases) {
        Screen::Get().Resize(c.screen);
        RunFrames();
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4) << c.screen.x;
        EXPECT_NEAR(camera->Viewport().min.x, c.bar, 1e-4) << c.screen.x;
        EXPECT_NEAR(camera->Viewport().max.x, 1 - c.bar, 1e-4) << c.screen.x;
    }
}

}  // namespace
}  // namespace hexfront
