/*
 * Carries out each disk operation with a descriptor that lives only for that call, or with a plain
 * library call, and turns system errors into false or none.
 */
#include "platform/storage/LocalDisk.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "platform/storage/Descriptor.h"

namespace hexfront::platform {

bool LocalDisk::IsMissing(const std::filesystem::path& file) {
    std::error_code error;
    // A folder that may not be searched gives another type, and a link to nowhere still counts as
    // present.
    return std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found;
}

std::optional<std::string> LocalDisk::ReadUpTo(const std::filesystem::path& file, std::size_t mostBytes) {
    return Descriptor(file, O_RDONLY).ReadToEnd(mostBytes);
}

bool LocalDisk::Write(const std::filesystem::path& file, std::string_view bytes) {
    Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    // With no bytes to write, only `Close` notices that the file never opened.
    return descriptor.Write(bytes) && descriptor.Close();
}

bool LocalDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool LocalDisk::Sync(const std::filesystem::path& path) {
    // Opening read-only suits folders as well as files.
    return fsync(Descriptor(path, O_RDONLY).Number()) == 0;
}

}  // namespace hexfront::platform
