#pragma once

#include <optional>
#include <string>

namespace hexfront {

class IOSVersion {
public:
    /// Always none: the game has no iOS build.
    static std::optional<std::string> GetBuildNumber() { return std::nullopt; }
};

}  // namespace hexfront
