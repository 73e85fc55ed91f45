/*
 * Turns a tree of pieces into placed convex solids and tells which way one of them lies from
 * another. Build walks the tree and multiplies the places of each piece onto those of its parents;
 * at a leaf, Loft draws rings of corners, moves them into place and joins them with faces. The
 * unit normals of those faces point outwards, and PartingDirection depends on that when it
 * measures how far two solids are apart.
 */
#include "pack/art/machines/Solid.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

namespace hexfront::pack::machines {
namespace {

using Ring = std::vector<Vec3>;

constexpr int kRoundCorners = 20;
constexpr int kBandsInDome = 5;

Vec2 OnCircle(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Corners lie on a circle of diameter 1, the first at (0.5, 0).
std::vector<Vec2> RegularSection(int count) {
    std::vector<Vec2> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) corners.push_back(OnCircle(360.F * float(i) / float(count)) / 2.F);
    return corners;
}

// The section depends on the shape alone, so all rings of a piece have equally many corners, and
// Loft can join them index by index.
std::vector<Vec2> SectionOf(Shape shape) {
    switch (shape) {
        case Shape::Box:
            return {{.5, -.38}, {.5, .38},   {.4, .5},   {-.4, .5},
                    {-.5, .38}, {-.5, -.38}, {-.4, -.5}, {.4, -.5}};
        case Shape::Wedge: return {{.5, 0}, {-.5, .5}, {-.5, -.5}};
        case Shape::Belt:
            return {{.49, -.1}, {.5, .2},    {.47, .42},  {.4, .5},    {-.4, .5},  {-.47, .42},
                    {-.5, .2},  {-.49, -.1}, {-.42, -.4}, {-.34, -.5}, {.34, -.5}, {.42, -.4}};
        case Shape::Hex: return RegularSection(6);
        default: return RegularSection(kRoundCorners);
    }
}

/// The shape's sections from its near end to its far end.
std::vector<Ring> RingsOf(const Piece& piece) {
    std::vector<Ring> rings;
    const auto add = [&](float height, Vec2 scale, Vec2 shift) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 corner : SectionOf(piece.shape)) {
            const Vec2 p = corner * scale + shift;
            // The height runs along the chosen axis and the section takes the other two in the
            // order x, y, z: along X, its first coordinate becomes y and its second z.
            ring.push_back(piece.along == Axis::X   ? Vec3(height, p.x, p.y)
                           : piece.along == Axis::Y ? Vec3(p.x, height, p.y)
                                                    : Vec3(p, height));
        }
    };
    if (piece.shape == Shape::Dome || piece.shape == Shape::Ball) {
        // The last ring stops short of the pole, so that every face has an area.
        constexpr float kBandDegrees = 85.F / kBandsInDome;
        const bool isDome = piece.shape == Shape::Dome;
        // A dome rises from its rim at -0.5 in rings 17 degrees apart, up to sin 85° - 0.5 =
        // 0.496. A ball has the same rings above and below its middle, eleven in all, at half the
        // height. Taper and lean play no part in either.
        for (int band = isDome ? 0 : -kBandsInDome; band <= kBandsInDome; ++band) {
            const Vec2 rim = OnCircle(float(band) * kBandDegrees);
            add(isDome ? rim.y - .5F : rim.y / 2, Vec2(rim.x), Vec2(0));
        }
    } else {
        add(-.5F, Vec2(1), Vec2(0));
        add(.5F, piece.taper, piece.lean);
    }
    return rings;
}

// Summing the triangles of the fan also serves a face with two corners in one place, or one that
// is not quite flat. The corners must span some area, or the normal has no direction.
Solid::Face FaceOf(Ring corners, Vec3 inside) {
    Vec3 normal(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    // The order of the corners does not matter, because the normal is turned away from `inside`.
    // Mirrored pieces depend on this, as a mirror reverses that order.
    if (dot(normal, corners[0] - inside) < 0) normal = -normal;
    return {std::move(corners), normalize(normal)};
}

Solid Loft(const Piece& piece, const glm::mat4& place) {
    Solid solid{.paint = piece.paint,
                .glows = piece.glows,
                .isRound = piece.shape == Shape::Dome || piece.shape == Shape::Ball};
    std::vector<Ring> rings = RingsOf(piece);
    for (Ring& ring : rings) {
        // Moves the ring's own point as well as storing it. The faces are made from the moved
        // rings, so their normals are right even when the size differs between the axes.
        for (Vec3& point : ring) solid.points.push_back(point = place * glm::vec4(point, 1));
    }
    // The mean of a convex solid's points lies within it, which is all FaceOf needs.
    const Vec3 inside =
        std::accumulate(solid.points.begin(), solid.points.end(), Vec3(0)) / float(solid.points.size());
    // The two ends, then a strip of four-cornered faces for each band: a box gets 2 + 8 faces and
    // a ball 2 + 10 * 20.
    solid.faces = {FaceOf(rings.front(), inside), FaceOf(rings.back(), inside)};
    for (std::size_t band = 1; band < rings.size(); ++band) {
        const Ring& low = rings[band - 1];
        const Ring& high = rings[band];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            solid.faces.push_back(FaceOf({low[i], low[next], high[next], high[i]}, inside));
        }
    }
    return solid;
}

// One matrix for each repetition, relative to the parent. Two copies, three around and a mirror
// image make 2 * 3 * 2 = 12; a count of 0 makes none.
std::vector<glm::mat4> PlacesOf(const Piece& piece) {
    const glm::mat4 unmoved(1);
    const auto turned = [&](float degrees, Vec3 axis) {
        return glm::rotate(unmoved, degrees * kRadiansPerDegree, axis);
    };
    // Matrices apply from right to left: size, tilt, then turn. Tilting about -y is what makes a
    // positive angle raise the nose.
    const glm::mat4 posed =
        turned(piece.turn, {0, 0, 1}) * turned(piece.tilt, {0, -1, 0}) * glm::scale(unmoved, piece.size);
    std::vector<glm::mat4> places;
    for (int copy = 0; copy < piece.copies; ++copy) {
        for (int spoke = 0; spoke < piece.around; ++spoke) {
            // The move comes before the ring's rotation, so `at` sets the distance from the axis
            // at which the copies stand.
            const glm::mat4 place = turned(360.F * float(spoke) / float(piece.around), {0, 0, 1}) *
                                    glm::translate(unmoved, piece.at + piece.step * float(copy)) * posed;
            places.push_back(place);
            // Flips y after everything else, so the image lies across the parent's middle plane,
            // not the piece's own.
            if (piece.isMirrored) places.push_back(glm::scale(unmoved, {1, -1, 1}) * place);
        }
    }
    return places;
}

// Only leaves yield solids. A group passes its place on, so its size and turns apply to all it
// holds, once for each of its repetitions.
void Build(const Piece& piece, const glm::mat4& parent, std::vector<Solid>& solids) {
    for (const glm::mat4& place : PlacesOf(piece)) {
        if (piece.pieces.empty()) solids.push_back(Loft(piece, parent * place));
        for (const Piece& inner : piece.pieces) Build(inner, parent * place, solids);
    }
}

/// How far `other` stays outside the face's plane; negative when it reaches in.
float Clearance(const Solid::Face& face, const Solid& other) {
    float least = std::numeric_limits<float>::max();
    for (const Vec3 point : other.points) least = std::min(least, dot(point, face.normal));
    return least - dot(face.corners.front(), face.normal);
}

}  // namespace

std::vector<Solid> BuildSolids(const Piece& piece) {
    std::vector<Solid> solids;
    Build(piece, glm::mat4(1), solids);
    return solids;
}

Vec3 PartingDirection(const Solid& first, const Solid& second) {
    Vec3 direction(0);
    float widest = std::numeric_limits<float>::lowest();
    // `sign` turns a normal of `second`, which points from it towards `first`, so that both passes
    // speak of the same direction.
    const auto tryFaces = [&](const Solid& own, const Solid& other, float sign) {
        for (const Solid::Face& face : own.faces) {
            const float clearance = Clearance(face, other);
            // Keeps the widest gap or, if there is none, the shallowest overlap: boxes sunk 1 into
            // each other along x and 5 along z give -1 and -5, so x wins. On a tie the earlier
            // face stays.
            if (clearance <= widest) continue;
            widest = clearance;
            direction = face.normal * sign;
        }
    };
    tryFaces(first, second, 1);
    tryFaces(second, first, -1);
    return direction;
}

}  // namespace hexfront::pack::machines
