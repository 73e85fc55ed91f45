/*
 * Measures what images paint by adding up the triangles of the draw list instead of comparing
 * pixels. ShowImage lays an image over a fixed rectangle, Draw sums up the whole interface, and
 * FirstVertices reads positions, texture coordinates and colours from the front batch. Because
 * Draw takes in whatever is shown, an image must be hidden before the next one is measured.
 */
#include <cmath>

#include "support/UiTest.h"

namespace hexfront {
namespace {

class Images : public UiTest {
protected:
    struct Painted {
        // Starts inside out, so the first triangle that counts replaces both corners.
        Rect bounds{Vec2(9999), Vec2(-9999)};
        float area = 0;
        int triangles = 0;
    };

    Painted Draw() {
        Painted painted;
        const DrawList& list = m_engine.Draw();
        for (const DrawList::Batch& batch : list.Batches()) {
            const auto indices = list.Indices(batch);
            for (std::size_t i = 0; i < indices.size(); i += 3, ++painted.triangles) {
                const auto at = [&](std::size_t corner) {
                    return list.Vertices(batch)[indices[i + corner]].position;
                };
                // Half the length of the cross product is the area whichever way the triangle
                // winds, so mirrored ones add up and do not cancel.
                const float area = length(cross(Vec3(at(1) - at(0), 0), Vec3(at(2) - at(0), 0))) / 2;
                painted.area += area;
                // A sliver covers nothing visible, so its corners must not stretch the bounds,
                // though it still counts as a triangle.
                if (area < 0.1F) continue;
                painted.bounds = {glm::min(glm::min(painted.bounds.min, at(0)), glm::min(at(1), at(2))),
                                  glm::max(glm::max(painted.bounds.max, at(0)), glm::max(at(1), at(2)))};
            }
        }
        return painted;
    }

    // Draws afresh on each call, so a change to the image shows in the next read. At least one
    // batch must exist, since front() on an empty list is undefined.
    std::span<const Vertex> FirstVertices() {
        const DrawList& list = m_engine.Draw();
        return list.Vertices(list.Batches().front());
    }

    /// An image over (0, 0) to (200, 100).
    Image& ShowImage(const std::string& fields, SpritePtr sprite) {
        Image& image =
            *Show("{anchor: [0, 0], pivot: 0.5, position: [100, 50], size: [200, 100], Image: " + fields +
                  "}")
                 ->Get<Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }
};

TEST_F(Images, EachModeCoversItsPartOfTheRectangle) {
    const SpritePtr square = MakeSprite({.size = Vec2(40)});
    const SpritePtr framed = MakeSprite({.size = Vec2(40), .border = {20, 10, 20, 10}});
    const SpritePtr trimmed = MakeSprite({.size = Vec2(40), .covered = {0.25F, 0, 1, 0.5F}});
    // The trimmed sprite covers x from 0.25 to 1 and y from 0 to 0.5 of its frame, hence 150 by
    // 50, or 7500. Filling cuts the full rectangle and not the covered part: half of 200 ends at x
    // 100, which leaves 50 by 50 of it. An eighth of a turn clockwise from the top is a triangle
    // with two sides of 50, or 1250.
    const struct {
        const char* fields;
        SpritePtr sprite;
        Rect bounds;
        float area;
    } cases[]{
        {"{}", nullptr, {{0, 0}, {200, 100}}, 20000},
        {"{}", framed, {{0, 0}, {200, 100}}, 20000},
        {"{}", trimmed, {{50, 0}, {200, 50}}, 7500},
        {"{mode: Tiled}", square, {{0, 0}, {200, 100}}, 20000},
        {"{scaling: Contain}", square, {{50, 0}, {150, 100}}, 10000},
        {"{scaling: Cover}", square, {{0, 0}, {200, 100}}, 20000},
        {"{mode: Filled, fillAmount: 0.25}", framed, {{0, 0}, {50, 100}}, 5000},
        {"{mode: Filled, fillAmount: 0.5}", trimmed, {{50, 0}, {100, 50}}, 2500},
        {"{mode: Filled, fillAmount: 0.25, fill: Down}", square, {{0, 75}, {200, 100}}, 5000},
        {"{mode: Filled, fillAmount: 0.25, fill: Anticlockwise}", square, {{0, 50}, {100, 100}}, 5000},
        {"{mode: Filled, fillAmount: 0.125, fill: Clockwise}", square, {{100, 50}, {150, 100}}, 1250},
        {"{mode: Filled, fillAmount: 0.75, fill: Clockwise}", square, {{0, 0}, {200, 100}}, 15000},
    };
    for (const auto& c : cases) {
        const Image& image = ShowImage(c.fields, c.sprite);
        const Painted painted = Draw();
        EXPECT_TRUE(IsAt(painted.bounds, c.bounds.min, c.bounds.max)) << c.fields;
        EXPECT_NEAR(painted.area, c.area, 1) << c.fields;
        image.SetActive(false);
    }
    ShowImage("{needsSprite: true}", nullptr);
    // A fill amount that is not a number must paint nothing, and neither may an image that lacks
    // the sprite it needs.
    ShowImage("{mode: Filled}", square).SetFillAmount(std::nanf(""));
    EXPECT_EQ(Draw().triangles, 0);
}

TEST_F(Images, CoveringCropsTheSpriteAndSlicingKeepsItsCorners) {
    Image& image = ShowImage("{scaling: Cover}", MakeSprite({.size = Vec2(40)}));
    // Covering 200 by 100 scales the square to 200 by 200, so the middle half of its height shows:
    // v from 0.75 at the bottom to 0.25 at the top.
    EXPECT_EQ(FirstVertices()[0].uv, Vec2(0, 0.75F));
    EXPECT_EQ(FirstVertices()[2].uv, Vec2(1, 0.25F));

    image.SetSprite(MakeSprite({.size = Vec2(40), .border = {10, 10, 10, 10}}));
    // A border of 10 keeps its size on screen and takes up 10 of the sprite's 40, a quarter of the
    // texture.
    EXPECT_EQ(FirstVertices()[2].position, Vec2(10, 10));
    EXPECT_EQ(FirstVertices()[2].uv, Vec2(0.25F, 0.75F));
}

TEST_F(Images, AButtonsLookReachesItsChildrenAndLeavesTheirColoursAlone) {
    Show(R"({name: B, size: 200, Button: {pressedTint: "#808080", pressedScale: 0.5, disabledTint: "#ff0000"},
             OpacityGroup: {opacity: 0.2}, children: [{name: Face, anchor: stretch, Image: }]})");
    // At half scale the 200 square shrinks to 100 around its centre. The tint 0x80 gives 128, and
    // opacity 0.2 of 255 gives 51.
    Press({800, 450});
    EXPECT_TRUE(IsAt(Draw().bounds, {750, 400}, {850, 500}));
    EXPECT_EQ(FirstVertices()[0].color, (Color32{128, 128, 128, 51}));
    The<Button>("B").SetInteractable(false);
    EXPECT_TRUE(IsAt(Draw().bounds, {700, 350}, {900, 550}));
    EXPECT_EQ(FirstVertices()[0].color, (Color32{255, 0, 0, 51}));
    EXPECT_EQ(The<Image>("Face").GetColor(), kWhite);
}

}  // namespace
}  // namespace hexfront
