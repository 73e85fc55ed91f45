/*
 * Has the MD5 library read and digest the file, and passes its failure on as none.
 */
#include "platform/storage/Md5.h"

#include <array>

#include <md5.h>

namespace hexfront::platform {

std::optional<std::string> Md5OfFile(const std::filesystem::path& file) {
    // Includes the ending zero.
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    if (MD5File(file.c_str(), digits.data()) == nullptr) return std::nullopt;
    return digits.data();
}

}  // namespace hexfront::platform
