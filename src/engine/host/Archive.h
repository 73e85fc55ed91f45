#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hexfront {

/// The largest entry that any package may hold. The largest of our assets, a font, is under 5 MB: an entry
/// that claims more than three times that is a damaged one, and gets no memory.
inline constexpr std::size_t kMostEntryBytes = std::size_t{16} << 20U;

/// The largest template or table. The largest of ours is near 110 KB; the bound keeps what a server may send
/// from costing the reader and the builder more than a few times a real one.
inline constexpr std::size_t kMostJsonEntryBytes = std::size_t{256} << 10U;

/// A read-only file of named entries. It stays readable even if its file is deleted or replaced.
class Archive {
public:
    virtual ~Archive() = default;

    virtual const std::vector<std::string>& Entries() const = 0;

    /// The entry's bytes; none when it is missing, damaged or larger than `kMostEntryBytes`.
    virtual std::optional<std::string> Read(const std::string& entry) const = 0;
};

}  // namespace hexfront
