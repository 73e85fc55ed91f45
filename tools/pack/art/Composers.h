#pragma once

#include "pack/Drawing.h"

namespace hexfront::pack {

/// What all the composers make. One whose folder the content lacks makes nothing.
std::vector<Drawing> ComposeAll(const std::filesystem::path& content, Problems& problems);

}  // namespace hexfront::pack
