#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Problem.h"

namespace hexfront::pack {

/// Runs a program that works on `source`, and gives what it printed. Its failure is a problem of that source.
std::optional<std::string> RunProgram(const std::vector<std::string>& arguments,
                                      const std::filesystem::path& source, Problems& problems);

}  // namespace hexfront::pack
