#pragma once

#include <filesystem>
#include <vector>

#include "engine/host/Host.h"

namespace hexfront::platform {

/// Reads "settings.json" from the first of the folders that has one; without any, every setting is empty.
/// Throws a `StartupError` when that file is malformed.
Settings ReadSettings(const std::vector<std::filesystem::path>& folders);

}  // namespace hexfront::platform
