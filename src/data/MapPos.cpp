#include "data/MapPos.h"

#include <array>
#include <cmath>

#include "data/Bounded.h"

namespace hexfront {
namespace {

struct Neighbour {
    Vec2i fromEvenRow;
    Vec2i fromOddRow;
    float facingDegrees;
};

// In the order of `MapPos::Direction`.
const std::array<Neighbour, MapPos::VectorCount> kNeighbours{{
    {{1, 0}, {1, 0}, 270},
    {{-1, 0}, {-1, 0}, 90},
    {{0, 1}, {1, 1}, 330},
    {{-1, 1}, {0, 1}, 30},
    {{0, -1}, {1, -1}, 210},
    {{-1, -1}, {0, -1}, 150},
}};

bool IsOddRow(Vec2i cell) {
    return cell.y % 2 != 0;
}

/// In cells. A negative odd row shifts to the left.
float RowShift(int y) {
    return static_cast<float>(y % 2) / 2;
}

/// Halves go to the even side.
int Round(float value) {
    return Truncate(std::nearbyint(value));
}

}  // namespace

Vec2 MapPos::To3DPos(int x, int y, float s) {
    return {s * RowShift(y) + s * static_cast<float>(x), static_cast<float>(y) * s / 2 * s_sqrt3};
}

Vec2i MapPos::ToMapPos(Vec2 pos, float size) {
    const int y = Round(pos.y / size * 2 / s_sqrt3);
    return {Round((pos.x - size * RowShift(y)) / size), y};
}

Vec2i MapPos::ToDotPos(Vec2i mapPos) {
    return {2 * mapPos.x + mapPos.y % 2, 2 * mapPos.y};
}

int MapPos::GetLength(int x1, int y1, int x2, int y2) {
    return MapPosTranslateUtil::GetLength(Vec2(x1, y1), Vec2(x2, y2));
}

Vec2i MapPos::GetAdds(Vec2i p, int v) {
    const Neighbour& neighbour = kNeighbours.at(static_cast<std::size_t>(v));
    return IsOddRow(p) ? neighbour.fromOddRow : neighbour.fromEvenRow;
}

Vec2i MapPos::GetAddsInvers(Vec2i p, int v) {
    // A step that changes rows has come from a row of the other kind, and one along a row is the same in
    // both.
    return -GetAdds(p.x, p.y + 1, v);
}

Quat MapPos::GetVectorRotateZ(int v) {
    const Neighbour* neighbour = ElementAt(kNeighbours, v);
    return neighbour != nullptr ? Euler(0, 0, neighbour->facingDegrees) : kNoRotation;
}

int MapPosTranslateUtil::GetLength(Vec2 pos1, Vec2 pos2) {
    const auto column = [](Vec2 pos) { return std::fmod(pos.y, 2.F) == 1 ? pos.x + 0.5F : pos.x; };
    const float dx = std::abs(column(pos1) - column(pos2));
    const float dy = std::abs(pos1.y - pos2.y);
    return Truncate(std::max(dx + dy / 2, dy));
}

}  // namespace hexfront
