#include "platform/storage/DataFolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/StartupError.h"

namespace hexfront::platform {
namespace {

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StartupError("cannot create the data folder " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : m_file(Created(folder) / "lock", O_RDWR | O_CREAT) {
    if (!m_file) throw StartupError("cannot write to the data folder " + folder.string());
    // A file system that has no locks at all is no reason to refuse to play.
    if (flock(m_file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError("another game is running on the data folder " + folder.string());
    }
}

}  // namespace hexfront::platform
