/*
 * Checks raycasts against solid and flat colliders, and the messages that triggers send. Scenes
 * are built from YAML, and hits are compared by object name so that a miss can stand in the same
 * table as \"nothing\". Rays without a direction in the tables run towards +z.
 */
#include "engine/world/Collider2D.h"
#include "engine/world/WorldTest.h"

namespace hexfront {
namespace {

using Colliders = EngineTest;

std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->object->Name() : "nothing";
}

TEST_F(Colliders, ARayHitsTheNearestSolidOfItsLayerWithinReach) {
    Build(R"(
        children:
          - {name: Ground, position: [0, 0, 1], BoxCollider: {layer: BackGround, size: [20, 20, 0]}}
          - name: Tile
            position: [3, 0]
            scale: 2
            PrismCollider: {layer: MapNode, top: -0.25, bottom: 0.25,
                            points: [[0, 1], [0.87, 0.5], [0.87, -0.5], [0, -1], [-0.87, -0.5], [-0.87, 0.5]]}
          - {name: Unborn, scale: 0, BoxCollider: {}}
          - {name: Hidden, active: false, BoxCollider: {}})");
    // The tile is doubled by its scale, so it reaches 2 up and down, 1.74 sideways and from -0.5
    // to 0.5 in z. At (4.5, 1.9) the ray passes inside its bounding box but outside its slanted
    // edge. The oblique ray needs exactly 10 to reach the top, hence the reaches 10.1 and 9.9. A
    // ray that starts inside the tile does not hit it.
    const struct {
        Ray ray;
        float reach;
        const char* layer;
        const char* hit;
        Vec3 point;
    } cases[]{
        {{{3, 1.9F, -10}}, 60, "", "Tile", {3, 1.9F, -0.5F}},
        {{{3, 1.9F, -10}}, 60, "BackGround", "Ground", {3, 1.9F, 1}},
        {{{4.5F, 1.9F, -10}}, 60, "MapNode", "nothing", {}},
        {{{0, 0, -10}}, 60, "", "Ground", {0, 0, 1}},
        {{{-5, 0, 0}, {1, 0, 0}}, 60, "", "Tile", {1.26F, 0, 0}},
        {{{3, -6, -8.5F}, {0, 0.6F, 0.8F}}, 10.1F, "", "Tile", {3, 0, -0.5F}},
        {{{3, -6, -8.5F}, {0, 0.6F, 0.8F}}, 9.9F, "", "nothing", {}},
        {{{3, 0, 0}}, 60, "MapNode", "nothing", {}},
        {{{3, 0, 5}}, 60, "", "nothing", {}},
    };
    for (const auto& c : cases) {
        const std::optional<RaycastHit> hit = Collider::Raycast(c.ray, c.reach, c.layer);
        EXPECT_EQ(NameOf(hit), c.hit) << &c - cases;
        // A miss is compared as a default hit, whose point must equal the empty one in the table.
        EXPECT_TRUE(IsNear(hit.value_or(RaycastHit{}).point, c.point)) << &c - cases;
    }
}

TEST_F(Colliders, FlatShapesAreFoundInXAndYAlone) {
    Build(R"(
        children:
          - {name: Disc, position: [0, 0, 50], Collider2D: {radius: 1}}
          - {name: Bar, position: [5, 0], rotation: [0, 0, 90], Collider2D: {size: [4, 1]}}
          - {name: Wedge, position: [0, 5], Collider2D: {points: [[0, 0], [1, 0], [0, 1]], layer: Cell}})");
    // The disc lies 60 away in z, yet a reach of 20 finds it. The turned bar is 1 wide and 4 high,
    // so y = 1.9 hits and x = 6 misses. Reach still counts along x and y: from -22 the disc's edge
    // is 21 away.
    const struct {
        Ray ray;
        const char* hit;
    } cases[]{
        {{{0.6F, 0.6F, -10}}, "Disc"},
        {{{0.8F, 0.8F, -10}}, "nothing"},
        {{{5, 1.9F, -10}}, "Bar"},
        {{{6, 0, -10}}, "nothing"},
        {{{9, 0, 0}, {-0.6F, 0, 0.8F}}, "Bar"},
        {{{-22, 0, 0}, {1, 0, 0}}, "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameOf(Collider2D::Raycast(c.ray, 20)), c.hit) << &c - cases;
    EXPECT_TRUE(Collider2D::At({0.2F, 5.2F}, "Cell"));
    // The disc covers this point but is in another layer.
    EXPECT_FALSE(Collider2D::At({0, 0}, "Cell"));
}

TEST_F(Colliders, ATriggerTellsBothSidesOnceForEachMeeting) {
    std::string told;
    const auto add = [&](const std::string& yaml) {
        const Ref<Object> object = Build(yaml);
        object->Get<Collider2D>()->OnTriggerEnter().Add(
            {object, [&told, object](Ref<Object> other) { told += object->Name() + other->Name() + " "; }});
        return object;
    };
    const auto step = [&] {
        RunFrames(3);
        // Empties the record, so each step returns only what was told during its own three frames.
        return std::exchange(told, "");
    };
    add("{name: A, Collider2D: {radius: 1, trigger: true}}");
    const Ref<Object> b = add("{name: B, position: [1.4, 1.4], Collider2D: {}}");
    add("{name: C, position: [2, 2], Collider2D: {}}");
    EXPECT_EQ(step(), "");

    // The 7 in z must not matter. B and C are not triggers, so a meeting between those two is
    // never told.
    b->SetLocalPosition(Vec3(1, 1, 7));
    EXPECT_EQ(step(), "AB BA ");
    EXPECT_EQ(step(), "");
    b->SetActive(false);
    EXPECT_EQ(step(), "");
    // Coming back counts as a new meeting, although neither object has moved.
    b->SetActive(true);
    EXPECT_EQ(step(), "AB BA ");
    b->Destroy();
    add("{name: D, Collider2D: {}}");
    EXPECT_EQ(step(), "AD DA ");
}

}  // namespace
}  // namespace hexfront
