#pragma once

#include <string>
#include <vector>

#include "pack/art/machines/Solid.h"

namespace hexfront::pack::machines {

/// The solids as the battle's camera sees them when they head so many degrees clockwise from up the screen:
/// an outlined, flat-shaded SVG document whose pivot is the point of the ground under their origin.
std::string DrawPortrait(const std::vector<Solid>& solids, float heading, float density);

}  // namespace hexfront::pack::machines
