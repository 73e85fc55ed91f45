#pragma once

#include "pack/Cache.h"
#include "pack/Content.h"

namespace hexfront::pack {

/// Where Debian's package puts the game's fonts.
inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/bizud-gothic";

/// Reads every source under the content folder, renders what the cache lacks, and fills the packages. A
/// source that cannot be read is left out, with its problems noted.
Content ReadContent(const std::filesystem::path& folder, const Cache& cache, Problems& problems);

}  // namespace hexfront::pack
