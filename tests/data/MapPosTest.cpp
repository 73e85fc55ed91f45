/*
 * Checks the geometry of the hexagonal board: the way between cells and points, the six directions
 * and the distance in steps. The last test finds distances by its own search over GetAdds, so it
 * relies on the neighbours that the test before it checks.
 */
#include <map>
#include <queue>

#include <gtest/gtest.h>

#include "data/MapData.h"
#include "data/MapPos.h"

namespace hexfront {
namespace {

TEST(MapPos, LaysOddRowsHalfACellToTheRight) {
    EXPECT_LT(distance(MapPos::To3DPos(1, 1), Vec2(264, 152.42047F)), 1e-3F);
    EXPECT_LT(distance(MapPos::To3DPos(2, 4, 120), Vec2(240, 415.69219F)), 1e-3F);
    EXPECT_LT(distance(MapPos::To3DPos(0, -1, 100), Vec2(-50, -86.60254F)), 1e-3F);
    // Dots are half cells, which makes the shift of an odd row a whole number: 3 * 2 + 1 = 7 and 5
    // * 2 = 10.
    EXPECT_EQ(MapPos::ToDotPos({3, 5}), Vec2i(7, 10));
    EXPECT_EQ(MapPos::ToMapPos({250, 0}, 100), Vec2i(2, 0)) << "halves go to the even side";

    for (int y = -3; y <= 3; ++y) {
        for (int x = -3; x <= 3; ++x) {
            // The offset goes almost to the edge, half a cell being 88 wide and half a row about
            // 76 high, and must still give the same cell.
            EXPECT_EQ(MapPos::ToMapPos(MapPos::To3DPos(x, y) + Vec2(80, -70)), Vec2i(x, y)) << x << " " << y;
        }
    }
}

TEST(MapPos, EachDirectionFacesItsNeighbourAndLeadsBack) {
    // One even and one odd row, since the steps to the neighbours differ between them.
    for (const Vec2i cell : {Vec2i(3, 2), Vec2i(3, 5)}) {
        for (int v = 0; v < MapPos::VectorCount; ++v) {
            const Vec2i next = cell + MapPos::GetAdds(cell, v);
            const Vec2 way = MapPos::To3DPos(next.x, next.y, 1) - MapPos::To3DPos(cell.x, cell.y, 1);
            EXPECT_LT(distance(MapPos::GetVectorRotateZ(v) * Vec3(0, 1, 0), Vec3(way, 0)), 1e-4F) << v;
            EXPECT_EQ(MapPos::IsLeftVector(v), way.x < 0) << v;
            // The inverse takes the neighbour's cell but the original direction, so the row it
            // starts from is the neighbour's.
            EXPECT_EQ(next + MapPos::GetAddsInvers(next, v), cell) << v;
        }
    }
    EXPECT_EQ(MapPos::GetAdds(0, -1, MapPos::kUpRight), Vec2i(1, 1));
    EXPECT_EQ(MapPos::GetVectorRotateZ(6), kNoRotation);
}

TEST(MapPos, TheDistanceIsTheShortestWalk) {
    for (const Vec2i start : {Vec2i(0, 0), Vec2i(4, 4), Vec2i(1, 5), Vec2i(9, 7)}) {
        std::map<std::pair<int, int>, int> steps{{{start.x, start.y}, 0}};
        for (std::queue<Vec2i> open({start}); !open.empty(); open.pop()) {
            const Vec2i cell = open.front();
            const int walked = steps.at({cell.x, cell.y});
            // The search spreads outwards one step at a time, so the first count a cell gets is
            // the shortest. Cells already counted are not queued again, which also ends the
            // search.
            EXPECT_EQ(MapPos::GetLength(start, cell), walked) << cell.x << " " << cell.y;
            for (int v = 0; v < MapPos::VectorCount; ++v) {
                const Vec2i next = cell + MapPos::GetAdds(cell, v);
                if (MapData::IsInside(next) && steps.try_emplace({next.x, next.y}, walked + 1).second)
                    open.push(next);
            }
        }
        // All 10 by 8 cells were reached, so no distance went unchecked.
        EXPECT_EQ(steps.size(), 80U);
    }
}

}  // namespace
}  // namespace hexfront
