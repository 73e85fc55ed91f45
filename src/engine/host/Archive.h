#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hexfront {

/// A read-only file of named entries. It stays readable even if its file is deleted or replaced.
class Archive {
public:
    virtual ~Archive() = default;

    virtual const std::vector<std::string>& Entries() const = 0;

    /// The entry's bytes; none when it is missing or damaged.
    virtual std::optional<std::string> Read(const std::string& entry) const = 0;
};

}  // namespace hexfront
