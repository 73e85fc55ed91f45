/*
 * Lays out 900 tiles and checks the pages that come back: tiles stay inside and apart, none is
 * lost or doubled, groups keep together and little area is wasted. The sizes come from arithmetic,
 * not chance, so each run has the same input.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "pack/picture/AtlasLayout.h"

namespace hexfront::pack {
namespace {

Rect RoomOf(const Tile& tile) {
    return {tile.corner, tile.corner + tile.size};
}

TEST(AtlasLayout, TilesLieApartOnTightPagesAndSmallGroupsStayTogether) {
    std::vector<Tile> tiles{{0, "whole page", Vec2i(kPageSide)}};
    for (int i = 1; i < 900; ++i) {
        // Tiles 1 to 399 are the crowd; the other 500 fall into five groups of 100.
        const std::string group = i < 400 ? "crowd" : std::to_string(i % 5);
        tiles.push_back({tiles.size(), group, {20 + i * 37 % 200, 20 + i * 91 % 190}});
    }

    std::multiset<std::size_t> placed;
    std::map<std::string, std::set<const PageLayout*>> pagesOfGroup;
    double used = 0;
    double spent = 0;
    const std::vector<PageLayout> pages = LayOutAtlas(tiles);
    for (const PageLayout& page : pages) {
        EXPECT_LE(std::max(page.size.x, page.size.y), kPageSide);
        spent += page.size.x * page.size.y;
        for (const Tile& tile : page.tiles) {
            placed.insert(tile.index);
            pagesOfGroup[tile.group].insert(&page);
            used += tile.size.x * tile.size.y;
            // A tile that stuck out would be cut by the intersection and no longer equal itself.
            EXPECT_EQ(RoomOf(tile).Intersection({Vec2(0), page.size}), RoomOf(tile));
            const auto touches = [&](const Tile& other) {
                return !RoomOf(tile).Intersection(RoomOf(other)).IsEmpty();
            };
            // The one that touches is the tile itself.
            EXPECT_EQ(std::ranges::count_if(page.tiles, touches), 1) << tile.index;
        }
    }
    // The multiset keeps duplicates, so an equal count with every index present means that each
    // tile was placed exactly once.
    EXPECT_EQ(placed.size(), tiles.size());
    for (const Tile& tile : tiles) EXPECT_TRUE(placed.contains(tile.index));
    for (const auto& [group, itsPages] : pagesOfGroup)
        EXPECT_EQ(itsPages.size(), group == "crowd" ? 2 : 1) << group;
    EXPECT_GT(used / spent, 0.85);
}

}  // namespace
}  // namespace hexfront::pack
