/*
 * Checks what sprites, lines, meshes and lights put into the draw list: the area covered, the
 * painting order, the texture coordinates and the lit colours. The tests build objects from the
 * fixture's small sprites, meshes and materials, then read the frame back through Painted,
 * PaintedArea and PaintedReds. Many objects have a red value of their own, so a list of reds shows
 * both which quads were painted and in which order.
 */
#include "engine/world/MeshRenderer.h"
#include "engine/world/PointLight.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldTest.h"

namespace hexfront {
namespace {

using Renderers = WorldTest;

TEST_F(Renderers, CoverWhatTheirFieldsSay) {
    const struct {
        const char* camera;
        const char* thing;
        // The trimmed sprite is 4 by 2 units with its pivot 1 from the left, and only its lower
        // right quarter is covered. That part spans x from 1 to 3 and y from 0 to 1, so 900 to
        // 1100 and 450 to 550 pixels. Flipping mirrors it about the pivot. The tilted camera shows
        // a unit at the origin as 45 pixels, hence 845 to 935. Things behind the camera, off the
        // screen or disabled leave an empty area.
        Rect area;
    } cases[]{
        {kFlatCamera,
         "{position: [1, 0], scale: 2, SpriteRenderer: {sprite: square}}",
         {{800, 350}, {1000, 550}}},
        {kFlatCamera, "SpriteRenderer: {sprite: trimmed}", {{900, 450}, {1100, 550}}},
        {kFlatCamera,
         "SpriteRenderer: {sprite: trimmed, flipX: true, flipY: true}",
         {{500, 350}, {700, 450}}},
        {kFlatCamera, "{rotation: [0, 0, 90], SpriteRenderer: {sprite: trimmed}}", {{700, 550}, {800, 750}}},
        {kTiltedCamera, "SpriteRenderer: {sprite: trimmed, facesCamera: true}", {{845, 450}, {935, 495}}},
        {kFlatCamera,
         "LineRenderer: {points: [[0, 0], [2, 0], [2, 1]], width: 0.2}",
         {{800, 440}, {1010, 550}}},
        {kFlatCamera, "{position: [0, 0, -11], SpriteRenderer: {sprite: square}}", {}},
        {kFlatCamera, "{position: [9, 0], SpriteRenderer: {sprite: square}}", {}},
        {kFlatCamera, "SpriteRenderer: {sprite: square, enabled: false}", {}},
    };
    for (const auto& c : cases) {
        // Removes the previous case's camera and object, which would otherwise be painted too.
        Stage::Get().Clear();
        AddCamera(c.camera);
        Build(c.thing);
        EXPECT_TRUE(IsNear(PaintedArea().min, c.area.min)) << c.thing;
        EXPECT_TRUE(IsNear(PaintedArea().max, c.area.max)) << c.thing;
    }
}

TEST_F(Renderers, ASpritesBoundsIncludeItsTrimmedMargins) {
    const Ref<Object> tile = Build("{position: [1, 1], scale: 2, SpriteRenderer: {sprite: trimmed}}");
    // All of the 4 by 2 units count, not just the covered quarter: doubled they are 8 by 4, and
    // the pivot at (1, 1) lies 2 from the left edge, so x runs from -1 to 7.
    EXPECT_EQ(tile->Get<SpriteRenderer>()->WorldBounds(), (Rect{{-1, 1}, {7, 5}}));
}

// The reds number the expected order. Order comes first, then the greater z, then the older
// object. The group sorts as one thing at its own z of 1, so the orders 9 and -9 inside it matter
// only between its two children.
TEST_F(Renderers, ArePaintedByOrderThenDepthThenAgeAndAGroupAsOne) {
    AddCamera(kFlatCamera);
    const Ref<Object> root = Build(R"(
        children:
          - {position: [0, 0, 9], SpriteRenderer: {sprite: square, color: '#070000', order: 1}}
          - {name: Elder, SpriteRenderer: {sprite: square, color: '#050000'}}
          - {SpriteRenderer: {sprite: square, color: '#060000'}}
          - position: [0, 0, 1]
            SortingGroup: {}
            children:
              - {position: [0, 0, 5], SpriteRenderer: {sprite: square, color: '#040000', order: 9}}
              - {position: [0, 0, -5], SpriteRenderer: {sprite: square, color: '#030000', order: -9}}
          - {position: [0, 0, 2], SpriteRenderer: {sprite: square, color: '#020000'}}
          - {position: [0, 0, -5], SpriteRenderer: {sprite: square, color: '#010000', order: -1}})");
    // Age must count from creation: switching Elder off and on may not move it in front of 6.
    root->FindDescendant("Elder")->SetActive(false);
    root->FindDescendant("Elder")->SetActive(true);
    EXPECT_EQ(PaintedReds(), (std::vector{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Renderers, GroundThatRunsUnderTheCameraIsCutAndKeepsItsTextureInPlace) {
    const Ref<Camera> camera = AddCamera(kTiltedCamera);
    Build("{scale: 60, SpriteRenderer: {sprite: square}}");
    const std::vector<Vertex> corners = Painted();
    EXPECT_GT(corners.size(), 100U);
    EXPECT_LT(PaintedArea().min.y, 0);
    for (const Vertex& corner : corners) {
        const Ray ray = camera->ScreenPointToRay(corner.position);
        // Follows the ray to the ground plane z = 0.
        const Vec2 onGround = ray.At(-ray.origin.z / ray.direction.z);
        // The 60 units of ground span the sprite, which takes a quarter of its page each way.
        // Texture y runs downwards, hence the minus.
        ASSERT_TRUE(IsNear(corner.uv, (Vec2(onGround.x, -onGround.y) / 60.F + 0.5F) / 4.F, 0.001F));
    }
}

TEST_F(Renderers, AMeshShowsTheFacesThatLookAtTheCameraInTheirSlotsMaterials) {
    AddCamera(kTiltedCamera);
    const Ref<Object> block = Build("MeshRenderer: {mesh: block, materials: [top, side]}");
    // The south side lies in half shade, and the top in full sun.
    const std::vector<int> southAndTop{71, 200};
    // The side material has order -1, so the side comes before the top.
    EXPECT_EQ(PaintedReds(), southAndTop);
    // Mirroring reverses the winding of the faces, yet the same two must still count as facing the
    // camera.
    block->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(PaintedReds(), southAndTop);

    block->SetLocalPosition(Vec2(3, 0));
    // Off to the right, the block also shows the side that faces the middle.
    EXPECT_EQ(PaintedReds().size(), 3U);
    block->Get<MeshRenderer>()->SetMaterial(1, nullptr);
    // Slot 1 holds all four sides, so only the top is left.
    EXPECT_EQ(PaintedReds(), std::vector{200});
    block->SetLocalScale(0);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(Renderers, AMeshThatPointsOutsideItselfIsRefused) {
    AddBuiltIn("bad.mesh", "{vertices: [[0, 0], [1, 0], [0, 1]], faces: [{corners: [0, 1, 3]}]}");
    EXPECT_EQ(Assets::BuiltIn<Mesh>("bad"), nullptr);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"bad.mesh: there is no vertex 3"});
}

TEST_F(Renderers, ALightBrightensOnlyWhatIsLitAndWithinItsRange) {
    AddCamera("{position: [0, 0, -10], Camera: {ambient: [0.2, 0.2, 0.2]}}");
    const Ref<Object> root = Build(R"(
        PointLight: {range: 4, color: [0.6, 0, 0]}
        children:
          - {scale: 0.001, SpriteRenderer: {sprite: square, lit: true}}
          - {scale: 0.001, position: [2, 0], SpriteRenderer: {sprite: square, lit: true, color: [0.8, 1, 1]}}
          - {scale: 0.001, position: [5, 0], SpriteRenderer: {sprite: square, lit: true}}
          - {scale: 0.001, position: [5, 0], SpriteRenderer: {sprite: square}})");
    // At the light itself 0.2 + 0.6 = 0.8 gives 204. At half the range half the light arrives, and
    // the sprite's own red dims it: (0.2 + 0.3) * 0.8 = 0.4 gives 102. Beyond the range only the
    // ambient 0.2 remains, 51, and the unlit sprite keeps its 255. The tiny scales make each
    // sprite practically a point.
    EXPECT_EQ(PaintedReds(), (std::vector{204, 102, 51, 255}));
    root->Get<PointLight>()->SetRange(10);
    EXPECT_GT(PaintedReds().at(2), 120);
}

TEST_F(Renderers, AWholeBoardWithItsUnitsTakesAFewDrawCalls) {
    AddCamera(kTiltedCamera);
    for (int i = 0; i < 90; ++i) {
        const Vec2 cell(i % 10 - 5, i / 10 - 4);
        Build("MeshRenderer: {mesh: block, materials: [top, side]}")->SetLocalPosition(cell);
        if (i % 4 != 0) continue;
        Build("SpriteRenderer: {sprite: trimmed, facesCamera: true, order: 1}")->SetLocalPosition(cell);
    }
    // The orders -1, 0 and 1 paint all sides, then all tops, then all units; tops and units take
    // their pictures from the same page.
    EXPECT_EQ(m_engine.Draw().Batches().size(), 2U);
}

}  // namespace
}  // namespace hexfront
