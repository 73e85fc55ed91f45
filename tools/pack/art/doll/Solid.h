#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hexfront::pack::doll {

/// One visible face of a side view that has been given a thickness.
struct Facet {
    std::string points;     ///< As a polygon's `points`.
    std::string_view tone;  ///< "top", "lit" or "shade", by how the face lies to the light.
};

/// The faces that show when the polygon `points` recedes by `depth` to the upper left, in painting order.
std::vector<Facet> Extrude(std::string_view points, float depth);

}  // namespace hexfront::pack::doll
