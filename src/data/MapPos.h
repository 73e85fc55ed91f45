#pragma once

#include "engine/core/Geometry.h"

namespace hexfront {

/// The maths of a hex grid in rows, with y upward and every odd row shifted half a cell to the right.
class MapPos {
public:
    /// The directions to a cell's neighbours.
    enum Direction { kRight, kLeft, kUpRight, kUpLeft, kDownRight, kDownLeft };
    static constexpr int VectorCount = 6;

    static constexpr float s_scale = 200;
    /// From one cell's centre to the next, where no other size is given.
    static constexpr float s_hexSize_width = s_scale * 0.88F;
    static constexpr float s_sqrt3 = 1.7320508F;

    /// The centre of a cell, in a plane where neighbours lie `s` apart.
    static Vec2 To3DPos(int x, int y, float s = s_hexSize_width);
    static Vec2 To3DPos(Vec2i mapPos) { return To3DPos(mapPos.x, mapPos.y); }

    /// The cell at a point: the nearest row, and the nearest cell of that row.
    static Vec2i ToMapPos(Vec2 pos, float size = s_hexSize_width);

    /// Doubled coordinates, in which the half-cell shift is whole.
    static Vec2i ToDotPos(Vec2i mapPos);

    /// The steps between two cells. It takes a negative odd row for an unshifted one, so keep to rows from 0
    /// up.
    static int GetLength(int x1, int y1, int x2, int y2);
    static int GetLength(Vec2i pos1, Vec2i pos2) { return GetLength(pos1.x, pos1.y, pos2.x, pos2.y); }

    /// The offset from a cell to its neighbour in direction `v`, which must be one of the six.
    static Vec2i GetAdds(Vec2i p, int v);
    static Vec2i GetAdds(int x, int y, int v) { return GetAdds({x, y}, v); }
    /// The offset back to the cell whose neighbour in direction `v` this one is.
    static Vec2i GetAddsInvers(Vec2i p, int v);

    /// Turns something that points up to face in direction `v`. Any other number turns nothing.
    static Quat GetVectorRotateZ(int v);

    static bool IsLeftVector(int vectorIndex) {
        return vectorIndex == kLeft || vectorIndex == kUpLeft || vectorIndex == kDownLeft;
    }
};

/// The same maths, with a distance for positions that are held as floats.
class MapPosTranslateUtil : public MapPos {
public:
    using MapPos::GetLength;
    static int GetLength(Vec2 pos1, Vec2 pos2);
};

}  // namespace hexfront
