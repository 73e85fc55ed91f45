#pragma once

#include <filesystem>

namespace hexfront::platform {

/// The built-in resources of the build that the running program belongs to.
std::filesystem::path BuiltInFile();

/// The packed server folder of that build.
std::filesystem::path ServerFolder();

/// The game's folder in the user's XDG data folder. Throws a `StartupError` when the user has no home.
std::filesystem::path DefaultDataFolder();

}  // namespace hexfront::platform
