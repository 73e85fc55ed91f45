#pragma once

#include <filesystem>

#include "engine/host/SaveStore.h"
#include "platform/storage/Disk.h"

namespace hexfront::platform {

/// Keeps each named file in one folder, as a JSON object from key to text. Beside NAME lie NAME.previous, the
/// last good copy before it, and NAME.unreadable-N, the files that were set aside. NAME is only ever replaced
/// in one step, so there is no moment at which a crash would leave the player without it.
class FileSaveStore final : public SaveStore {
public:
    FileSaveStore(Disk& disk, std::filesystem::path folder) : m_disk(disk), m_folder(std::move(folder)) {}

    bool Exists(const std::string& file) override;
    Loaded Load(const std::string& file, const std::string& key) override;
    Loaded LoadPrevious(const std::string& file, const std::string& key) override;
    bool Save(const std::string& file, const std::string& key, const std::string& text) override;
    bool RestorePrevious(const std::string& file) override;

private:
    Loaded ReadText(const std::string& name, const std::string& key);
    bool SetAside(const std::string& file, std::string_view bytes);
    bool Replace(const std::string& name, std::string_view bytes);

    Disk& m_disk;
    std::filesystem::path m_folder;
};

}  // namespace hexfront::platform
