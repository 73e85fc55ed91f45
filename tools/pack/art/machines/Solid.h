#pragma once

#include <vector>

#include "pack/art/machines/Piece.h"

namespace hexfront::pack::machines {

/// A convex solid in its place on the machine.
struct Solid {
    struct Face {
        std::vector<Vec3> corners;
        /// Of unit length, pointing out.
        Vec3 normal;
    };

    std::vector<Vec3> points;
    std::vector<Face> faces;
    Color paint;
    bool glows = false;
    bool isRound = false;
};

/// Writes out the groups, rows, rings and mirror images of a piece.
std::vector<Solid> BuildSolids(const Piece& piece);

/// The direction in which `second` lies from `first`: the normal of the face that parts them best, even when
/// one is sunk into the other. Whoever looks from that side sees `second` in front.
Vec3 PartingDirection(const Solid& first, const Solid& second);

}  // namespace hexfront::pack::machines
