/*
 * Checks how cameras map between world, screen and viewport, which one is the main camera, and
 * what they paint themselves. Each camera is built from YAML through the shared fixture, on a
 * screen of 1600 by 900 pixels with y upwards.
 */
#include "engine/world/WorldTest.h"

namespace hexfront {
namespace {

using Cameras = WorldTest;

TEST_F(Cameras, CarryPointsToTheScreenAndRaysBack) {
    const char* const inRightHalf = "{position: [0, 0, -10], Camera: {size: 4.5, viewport: [0.5, 0, 1, 1]}}";
    const struct {
        const char* camera;
        Vec3 world;
        Vec2 screen;
        // Measured within the camera's own viewport: in the right half, pixel 1400 is (1400 - 800)
        // / 800 = 0.75.
        Vec2 viewport;
    } cases[]{
        {kFlatCamera, {2, -1, 5}, {1000, 350}, {0.625F, 0.3889F}},
        {inRightHalf, {2, 0, 0}, {1400, 450}, {0.75F, 0.5F}},
        {kTiltedCamera, {5, 0, 0}, {1025, 450}, {0.6406F, 0.5F}},
        // Farther up the board things draw together, and what is lifted (to -z) rises.
        {kTiltedCamera, {8, 10, 0}, {1025, 675}, {0.6406F, 0.75F}},
        {kTiltedCamera, {0, 0, -5}, {800, 675}, {0.5F, 0.75F}},
    };
    // The tilted camera sees 10 units to each side of its axis, up and down, at a distance of 10,
    // so a unit there is 45 pixels and x = 5 lands on 800 + 225 = 1025. The point (8, 10, 0) is 16
    // deep, where 8 units shrink to the same 225.
    for (const auto& c : cases) {
        const Ref<Camera> camera = AddCamera(c.camera);
        EXPECT_TRUE(IsNear(camera->WorldToScreen(c.world), c.screen));
        EXPECT_TRUE(IsNear(camera->WorldToViewport(c.world), c.viewport, 0.001F));
        const Ray ray = camera->ScreenPointToRay(c.screen);
        EXPECT_TRUE(IsNear(ray.At(distance(ray.origin, c.world)), c.world));
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(c.screen, camera->View().toView.Point(c.world).z), c.world));
    }
}

TEST_F(Cameras, TheMainOneIsTheNewestThatIsShownAndMarked) {
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> older = AddCamera(kFlatCamera);
    const Ref<Camera> newer = AddCamera(kFlatCamera);
    // Newest of the three, but unmarked, so it must not win.
    AddCamera("Camera: {main: false}");
    EXPECT_EQ(Camera::Main(), newer);
    newer->SetActive(false);
    EXPECT_EQ(Camera::Main(), older);
}

TEST_F(Cameras, PaintABackgroundOnlyWhenGivenOneAndOnlyInTheirViewport) {
    AddCamera(kFlatCamera);
    EXPECT_TRUE(Painted().empty());

    AddCamera("Camera: {background: '#102030', viewport: [0.5, 0, 1, 0.5]}");
    const Rect corner{{800, 0}, {1600, 450}};
    EXPECT_EQ(PaintedArea(), corner);
    const DrawList& list = m_engine.Draw();
    EXPECT_EQ(list.Batches().front().state.clip, corner);
    // The camera's clip must not stay behind for whatever is painted next.
    EXPECT_EQ(list.Clip().Size(), list.ScreenSize());
}

}  // namespace
}  // namespace hexfront
