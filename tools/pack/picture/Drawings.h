#pragma once

#include "pack/Drawing.h"

namespace hexfront::pack {

struct Drawings {
    /// The style sheet that is applied to each of them.
    std::string palette;
    std::vector<Drawing> all;
};

/// Every drawing of the content: the files, the sprites of the sheets, and what the composers make. Of two
/// with one name in one place, the second is a problem.
Drawings CollectDrawings(const std::filesystem::path& content, Problems& problems);

}  // namespace hexfront::pack
