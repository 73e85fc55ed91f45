#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

/// The server's list of packages, "assets.txt": the resource version, then one "name,size,md5" a line.
struct Manifest {
    struct Entry {
        std::string name;
        int size = 0;
        /// In lower case, however the manifest writes it.
        std::string md5;
    };

    /// None when any line does not parse, or names something other than a plain file. The last line may end
    /// without a line feed, and white space after the last line feed is not read.
    static std::optional<Manifest> Parse(std::string_view text);

    int version = 0;
    std::vector<Entry> entries;
};

/// A package's name becomes a path and part of an address, so it is held to letters, digits, "_", "-" and
/// inner dots.
bool IsPlainFileName(std::string_view name);

}  // namespace hexfront
