#pragma once

#include <filesystem>
#include <vector>

#include "pack/Drawing.h"

namespace hexfront::pack {

/// Six body and six turret frames of every enemy, from the solids in art/machines. Frame 0 heads up and to
/// the right, and each further one is a sixth of a turn clockwise.
std::vector<Drawing> ComposeMachines(const std::filesystem::path& content, Problems& problems);

}  // namespace hexfront::pack
