#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/data/Fields.h"

namespace hexfront::pack::machines {

/// Each fills the unit cube. All but the last two are a section drawn out along an axis.
enum class Shape { Box, Drum, Hex, Wedge, Belt, Dome, Ball };
enum class Axis { X, Y, Z };

/// A piece of a machine: one convex solid, or a group of pieces. x is forward, y to the left and z up, in
/// hundredths of a cell.
struct Piece {
    static void Describe(Fields<Piece>& fields) {
        fields.Add("shape", &Piece::shape)
            .Add("along", &Piece::along)
            .Add("taper", &Piece::taper)
            .Add("lean", &Piece::lean)
            .Add("paint", &Piece::paint)
            .Add("glows", &Piece::glows)
            .Add("pieces", &Piece::pieces)
            .Add("size", &Piece::size)
            .Add("tilt", &Piece::tilt)
            .Add("turn", &Piece::turn)
            .Add("at", &Piece::at)
            .Add("copies", &Piece::copies)
            .Add("step", &Piece::step)
            .Add("around", &Piece::around)
            .Add("mirror", &Piece::isMirrored);
    }

    Shape shape = Shape::Box;
    Axis along = Axis::Z;
    /// The far end's size and its shift, in fractions of the near end.
    Vec2 taper{1};
    Vec2 lean{0};
    Color paint;
    /// A lamp has neither shade nor a line of its own.
    bool glows = false;
    /// With these it is a group, and has no shape itself.
    std::vector<Piece> pieces;

    // Where it goes, in the order in which they apply.
    Vec3 size{1};
    /// Degrees by which its nose is raised, and then turned to the left.
    float tilt = 0;
    float turn = 0;
    Vec3 at{0};
    /// A row of so many, `step` apart.
    int copies = 1;
    Vec3 step{0};
    /// A ring of so many, about the upright axis.
    int around = 1;
    /// Also on the other side.
    bool isMirrored = false;
};

}  // namespace hexfront::pack::machines
