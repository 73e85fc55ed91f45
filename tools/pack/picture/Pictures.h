#pragma once

#include "pack/Cache.h"
#include "pack/Content.h"
#include "pack/picture/Drawings.h"

namespace hexfront::pack {

/// Renders the drawings and puts each into its atlas or package.
void PackPictures(const Drawings& drawings, const Cache& cache, Content& content, Problems& problems);

}  // namespace hexfront::pack
