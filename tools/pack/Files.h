#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A failure of the disk is no fault of the content: these throw `std::system_error`, and the pack stops.
#include "platform/storage/ScratchFolder.h"

namespace hexfront::pack {

/// The files at any depth whose names end in `suffix`, sorted. Hidden files and editors' backups are left
/// out, and a folder that does not exist has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view suffix = "");

/// None when there is no such file.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// A reader sees wholly the old bytes or wholly the new. A file that already holds them is not touched.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

using platform::ScratchFolder;

}  // namespace hexfront::pack
