/*
 * Lists, reads, replaces and digests files for the rest of the packer. ReplaceFile reads through
 * ReadIfPresent first, then writes a draft and renames it into place.
 */
#include "pack/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fmt/core.h>
#include <md5.h>
#include <unistd.h>

namespace hexfront::pack {

namespace fs = std::filesystem;

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.') &&
            !name.ends_with('~')) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, so sorting is what makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> ReadIfPresent(const fs::path& file) {
    if (!fs::is_regular_file(file)) return std::nullopt;
    // Opening at the end lets tellg give the size. If opening failed, the size is 0 and the read
    // below fails too, which throws.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    }
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    // A missing file compares unequal even to empty bytes, so an empty file is still created.
    if (ReadIfPresent(file) == bytes) return;
    fs::create_directories(file.parent_path());

    // Named after the thread, since other threads and other packs may be writing the same file.
    const fs::path draft = file.parent_path() / fmt::format(".{}.{}", file.filename().string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows up in the check below and not after the
    // rename.
    stream.close();
    if (!stream) {
        // Removing the draft may change errno, so it is saved first.
        const int error = errno;
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    }
    // The draft lies in the same folder, since a rename is atomic only within one file system.
    fs::rename(draft, file);
}

std::string Md5(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace hexfront::pack
