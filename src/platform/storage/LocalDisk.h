/*
 * Puts the real file system behind the `Disk` interface; it keeps no state between calls, so
 * whatever order makes a save durable is up to the caller.
 */
#pragma once

#include "platform/storage/Disk.h"

namespace hexfront::platform {

/// The machine's own file system.
class LocalDisk final : public Disk {
public:
    bool IsMissing(const std::filesystem::path& file) override;
    bool Write(const std::filesystem::path& file, std::string_view bytes) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Sync(const std::filesystem::path& path) override;

private:
    // Reached through `Disk::Read`, which supplies the default limit.
    std::optional<std::string> ReadUpTo(const std::filesystem::path& file, std::size_t mostBytes) override;
};

}  // namespace hexfront::platform
