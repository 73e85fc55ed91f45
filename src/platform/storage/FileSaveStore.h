#pragma once

#include <filesystem>

#include "engine/host/SaveStore.h"
#include "platform/storage/Disk.h"

namespace hexfront::platform {

/// Keeps each named file in one folder, as a JSON object from key to text. Beside NAME lie NAME.previous, the
/// last good copy before it, and NAME.unreadable-N, the files that were set aside. A readable NAME is only
/// ever replaced in one step, so there is no moment at which a crash would leave the player without it; an
/// unreadable one is moved aside as it is.
class FileSaveStore final : public SaveStore {
public:
    /// The largest file that is read or written; anything larger is unreadable, and is not parsed. A save
    /// that owns every unit with every panel cell open, every look, flag and item, and has received a
    /// thousand gifts, takes 97 kB (165 kB even with all 128 unit slots filled); a new player's takes 11 kB.
    static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

    FileSaveStore(Disk& disk, std::filesystem::path folder) : m_disk(disk), m_folder(std::move(folder)) {}

    bool Exists(const std::string& file) override;
    Loaded Load(const std::string& file, const std::string& key) override;
    Loaded LoadPrevious(const std::string& file, const std::string& key) override;
    Written Save(const std::string& file, const std::string& key, const std::string& text) override;
    bool RestorePrevious(const std::string& file) override;

private:
    /// Reads no more than a little past `kLargestFile`.
    std::optional<std::string> ReadFile(const std::string& name);
    Loaded ReadText(const std::string& name, const std::string& key);
    bool SetAside(const std::string& file);
    bool Replace(const std::string& name, std::string_view bytes);

    Disk& m_disk;
    std::filesystem::path m_folder;
};

}  // namespace hexfront::platform
