#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hexfront::platform {

/// 32 lower-case hexadecimal digits; none when the file cannot be read.
std::optional<std::string> Md5OfFile(const std::filesystem::path& file);

}  // namespace hexfront::platform
