/*
 * Registers the small assets that the world tests name in their YAML, and reads a drawn frame back
 * as plain vertices, an area or a list of reds. Each reading draws the frame anew, so it shows the
 * scene as it is at that moment.
 */
#include "engine/world/WorldTest.h"

namespace hexfront {

WorldTest::WorldTest() {
    AddBuiltIn("World.spriteatlas", R"(
        pages: [{entry: page.png, size: [400, 400]}]
        sprites:
          square: {pixels: [0, 0, 100, 100], size: 100}
          trimmed: {pixels: [100, 0, 100, 50], size: [200, 100], covered: [0.5, 0, 1, 0.5], pivot: [0.25, 0],
                    pixelsPerUnit: 50})");
    // Up is -z here, so the corners at z = 0 form the top and those at z = 1 the bottom, which has
    // no face. Slot 0 is the top and slot 1 the four sides.
    AddBuiltIn("block.mesh", R"(
        vertices: [[-0.5, -0.5, 0], [0.5, -0.5, 0], [0.5, 0.5, 0], [-0.5, 0.5, 0],
                   [-0.5, -0.5, 1], [0.5, -0.5, 1], [0.5, 0.5, 1], [-0.5, 0.5, 1]]
        faces:
          - {slot: 0, corners: [0, 1, 2, 3]}
          - {slot: 1, corners: [4, 5, 1, 0]}
          - {slot: 1, corners: [5, 6, 2, 1]}
          - {slot: 1, corners: [6, 7, 3, 2]}
          - {slot: 1, corners: [7, 4, 0, 3]})");
    AddBuiltIn("top.material", "{color: '#c80000', sprite: square, shading: 0.5}");
    AddBuiltIn("side.material", "{color: '#640000', shading: 0.5, order: -1}");
}

std::vector<Vertex> WorldTest::Painted() {
    std::vector<Vertex> all;
    const DrawList& list = m_engine.Draw();
    for (const DrawList::Batch& batch : list.Batches()) {
        std::ranges::copy(list.Vertices(batch), std::back_inserter(all));
    }
    return all;
}

Rect WorldTest::PaintedArea() {
    std::vector<Vec2> positions;
    for (const Vertex& vertex : Painted()) positions.push_back(vertex.position);
    // An empty frame gives an empty Rect, which tests compare against directly.
    return positions.empty() ? Rect{} : Rect::Around(positions);
}

std::vector<int> WorldTest::PaintedReds() {
    const std::vector<Vertex> corners = Painted();
    std::vector<int> reds;
    // Takes the first corner of every four, so it relies on everything painted being quads of four
    // vertices.
    for (std::size_t i = 0; i < corners.size(); i += 4) reds.push_back(corners[i].color.r);
    return reds;
}

}  // namespace hexfront
