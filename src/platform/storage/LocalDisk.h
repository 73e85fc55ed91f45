#pragma once

#include "platform/storage/Disk.h"

namespace hexfront::platform {

/// The machine's own file system.
class LocalDisk final : public Disk {
public:
    bool IsMissing(const std::filesystem::path& file) override;
    std::optional<std::string> Read(const std::filesystem::path& file) override;
    bool Write(const std::filesystem::path& file, std::string_view bytes) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Sync(const std::filesystem::path& path) override;
};

}  // namespace hexfront::platform
