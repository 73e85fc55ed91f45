#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace hexfront::pack {

inline constexpr int kPageSide = 2048;

/// A sprite's room on a page. It is no larger than a page.
struct Tile {
    /// The caller's own number for it.
    std::size_t index = 0;
    /// The tiles of a group tend to be drawn together, so they share a page unless they are too many for one.
    std::string group;
    Vec2i size{0};
    Vec2i corner{0};
};

struct PageLayout {
    /// Just large enough for its tiles.
    Vec2i size{0};
    std::vector<Tile> tiles;
};

/// Gives every tile a page and a corner on it.
std::vector<PageLayout> LayOutAtlas(const std::vector<Tile>& tiles);

}  // namespace hexfront::pack
