#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace hexfront::platform {

/// The few file operations that the save store is made of. Each may fail, and nothing that one does is sure
/// to outlast a power cut until it has been synced.
class Disk {
public:
    virtual ~Disk() = default;

    static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

    /// True only when there is certainly no such file.
    virtual bool IsMissing(const std::filesystem::path& file) = 0;

    /// Reading stops once more than `mostBytes` have come, so a longer file answers longer than that,
    /// though not whole.
    std::optional<std::string> Read(const std::filesystem::path& file, std::size_t mostBytes = kWhole) {
        return ReadUpTo(file, mostBytes);
    }

    /// Creates or empties the file, then fills it.
    [[nodiscard]] virtual bool Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    [[nodiscard]] virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Makes a file's bytes, or a folder's names, last.
    [[nodiscard]] virtual bool Sync(const std::filesystem::path& path) = 0;

private:
    virtual std::optional<std::string> ReadUpTo(const std::filesystem::path& file, std::size_t mostBytes) = 0;
};

}  // namespace hexfront::platform
