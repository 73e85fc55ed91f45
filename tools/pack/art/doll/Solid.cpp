/*
 * Turns a flat outline into the slanted faces its thickness would show. The outline is read into
 * clockwise edges, which are sorted by how far they lie along kAway, and an edge whose outer side
 * looks that way is swept back into one four-cornered facet. The normals are taken from the edges'
 * direction alone, so they point outward only because the edges run clockwise.
 */
#include "pack/art/doll/Solid.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace hexfront::pack::doll {
namespace {

/// Where one unit of depth leads in the picture.
constexpr glm::vec2 kAway{-0.42f, -0.3f};

struct Edge {
    glm::vec2 from, to;
};

std::vector<Edge> ClockwiseEdges(std::string_view points) {
    std::string numbers(points);
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream stream(numbers);
    std::vector<glm::vec2> corners;
    for (glm::vec2 corner; stream >> corner.x >> corner.y;) corners.push_back(corner);

    std::vector<Edge> edges;
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Edge& edge = edges.emplace_back(Edge{corners[i], corners[(i + 1) % corners.size()]});
        area += edge.from.x * edge.to.y - edge.from.y * edge.to.x;
    }
    // With y pointing down, a positive sum is clockwise: (0,0) (1,0) (1,1) gives 1. The list keeps
    // its order here, as the caller sorts it anyway.
    if (area < 0) {
        for (Edge& edge : edges) std::swap(edge.from, edge.to);
    }
    return edges;
}

// A normal straight to the left has y 0 and is "lit". The results are literals, so a Facet may
// keep the view.
std::string_view ToneFacing(glm::vec2 normal) {
    constexpr float kUpward = -0.9f;
    constexpr float kDownward = 0.1f;
    if (normal.y < kUpward) return "top";
    return normal.y < kDownward ? "lit" : "shade";
}

}  // namespace

std::vector<Facet> Extrude(std::string_view points, float depth) {
    std::vector<Edge> edges = ClockwiseEdges(points);
    // In a stepped outline, the face that starts further along the way back hides the one before it.
    std::ranges::stable_sort(edges, {},
                             [](const Edge& edge) { return glm::dot(edge.from + edge.to, kAway); });

    std::vector<Facet> facets;
    for (const auto& [from, to] : edges) {
        const glm::vec2 outward{to.y - from.y, from.x - to.x};
        // An edge of no length gives 0 and is dropped here, before normalize would divide by its
        // length.
        if (glm::dot(outward, kAway) <= 0) continue;
        const glm::vec2 farTo = to + kAway * depth;
        const glm::vec2 farFrom = from + kAway * depth;
        facets.push_back({fmt::format("{:g},{:g} {:g},{:g} {:g},{:g} {:g},{:g}", from.x, from.y, to.x, to.y,
                                      farTo.x, farTo.y, farFrom.x, farFrom.y),
                          ToneFacing(glm::normalize(outward))});
    }
    return facets;
}

}  // namespace hexfront::pack::doll
