/*
 * Makes a uniquely named folder on construction and deletes the tree on destruction.
 */
#include "platform/storage/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace hexfront::platform {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // `mkdtemp` overwrites the six X's in place, so the string must be writable and afterwards
    // holds the real name.
    std::string pattern = (fs::temp_directory_path() / "hexfront-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace hexfront::platform
