#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Geometry.h"
#include "platform/CommandLine.h"

namespace hexfront {

/// What the game's command line says. Whatever is empty was not given.
struct Options {
    /// Lets `commandLine` fill these options, which must outlive it. A program may add more of its own.
    void AddTo(platform::CommandLine& commandLine);

    std::filesystem::path dataFolder;
    /// Ends in "/".
    std::string serverUrl;
    std::string scene;
    Vec2i size{1600, 900};
};

}  // namespace hexfront
