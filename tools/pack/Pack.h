#pragma once

#include <cstddef>
#include <filesystem>

#include "pack/checks/Checks.h"

namespace hexfront::pack {

struct PackOptions {
    std::filesystem::path content;
    /// The server's folder. The built-in resources go beside it, as "builtin.zip".
    std::filesystem::path out;
    /// Empty for "pack-cache" beside `out`.
    std::filesystem::path cache;
    /// Writes whatever could be made in spite of the problems, to look at work in progress.
    bool keepsGoing = false;
    void (*check)(const Content& content, Problems& problems) = &CheckContent;
};

struct PackResult {
    /// Each is told once, however many templates share it.
    Problems problems;
    /// Nothing had changed since the last pack, and so nothing was read.
    bool wasUpToDate = false;
    std::size_t packageCount = 0;
    std::size_t packageBytes = 0;
};

/// Checks the content and, when it is sound, writes the server's folder. Throws when the disk fails.
PackResult Pack(const PackOptions& options);

}  // namespace hexfront::pack
