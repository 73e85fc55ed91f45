/*
 * Wraps the system's file calls so that short transfers and interrupting signals stay hidden from
 * callers. Failure to open is kept as a negative number, on which a read or `Close` then fails.
 */
#include "platform/storage/Descriptor.h"

#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace hexfront::platform {
namespace {

// The umask still takes bits away: 0666 under a umask of 022 gives 0644.
constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

}  // namespace

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : m_number(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}

std::optional<std::string> Descriptor::ReadToEnd(std::size_t mostBytes) const {
    std::string bytes;
    std::array<char, kChunkBytes> chunk{};
    while (true) {
        const ssize_t count = read(m_number, chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
            // Tested after appending, so the result may pass the limit by up to a chunk, which
            // tells the caller that there was more.
            if (bytes.size() > mostBytes) return bytes;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool Descriptor::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = write(m_number, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            // No progress counts as failure, or the loop might never end.
            return false;
        }
    }
    return true;
}

bool Descriptor::Close() {
    // The number is given up before closing, so the destructor cannot close a number that has
    // since gone to another file.
    return *this && close(std::exchange(m_number, -1)) == 0;
}

}  // namespace hexfront::platform
