/*
 * A start and a unit direction, which let `At` take plain distances.
 */
#pragma once

#include "engine/core/Geometry.h"

namespace hexfront {

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};
};

}  // namespace hexfront
