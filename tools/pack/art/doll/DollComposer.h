#pragma once

#include <filesystem>
#include <vector>

#include "pack/Drawing.h"

namespace hexfront::pack {

/// Every picture of every character and look, from the parts and the cast in art/doll.
std::vector<Drawing> ComposeDolls(const std::filesystem::path& content, Problems& problems);

}  // namespace hexfront::pack
