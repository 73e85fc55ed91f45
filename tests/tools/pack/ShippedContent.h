#pragma once

#include <string>
#include <vector>

#include "engine/data/Problem.h"
#include "pack/Content.h"

namespace hexfront::pack {

/// The game's own content with nothing rendered: of its pictures, sounds and texts there are only the names.
const Content& Shipped();

std::vector<std::string> Lines(const Problems& problems);

}  // namespace hexfront::pack
