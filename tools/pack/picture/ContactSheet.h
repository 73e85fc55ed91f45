#pragma once

#include <filesystem>
#include <string>

#include "engine/data/Problem.h"

namespace hexfront::pack {

struct SheetOptions {
    /// Shell patterns between commas, each tried on a drawing's name and on its file's path.
    std::string patterns;
    /// Every drawing is scaled to fit a square of this many pixels.
    int cell = 160;
};

/// Writes a PNG of the matching drawings side by side, each over its name, for an artist to judge them.
Problems WriteContactSheet(const std::filesystem::path& content, const std::filesystem::path& file,
                           const SheetOptions& options);

}  // namespace hexfront::pack
