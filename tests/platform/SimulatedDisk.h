#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "platform/storage/Disk.h"

namespace hexfront::platform {

/// One folder of a disk that keeps no more promises than a real one: a file's bytes and the folder's names
/// each last only once they are synced.
class SimulatedDisk final : public Disk {
public:
    using Path = std::filesystem::path;

    static constexpr const char* kFolder = "data";

    /// Is asked before each operation, which are counted from 0, whether it fails.
    std::function<bool(int)> fails = [](int) { return false; };
    int operations = 0;

    bool IsMissing(const Path& file) override { return Works() && !m_names.contains(file); }

    bool Write(const Path& file, std::string_view bytes) override {
        const bool works = Works();
        if (m_names.try_emplace(file, m_files.size()).second) m_files.emplace_back();
        m_files[m_names[file]] = {std::string(works ? bytes : bytes.substr(0, bytes.size() / 2))};
        return works;
    }

    bool Rename(const Path& from, const Path& to) override {
        if (!Works() || !m_names.contains(from)) return false;
        m_names[to] = m_names[from];
        m_names.erase(from);
        return true;
    }

    bool Sync(const Path& path) override {
        if (!Works()) return false;
        if (path == kFolder) {
            m_syncedNames = m_names;
        } else {
            m_files[m_names.at(path)].isSynced = true;
        }
        return true;
    }

    /// Everything that a power cut could leave: each unsynced name is the old or the new one, and each
    /// unsynced file has lost its second half.
    std::vector<SimulatedDisk> AfterPowerCut() const {
        std::vector<SimulatedDisk> disks(1);
        disks[0].m_names = m_syncedNames;
        disks[0].m_files = m_files;
        for (File& file : disks[0].m_files) {
            if (!file.isSynced) file.bytes.resize(file.bytes.size() / 2);
        }
        for (const auto& [name, file] : m_names) {
            if (m_syncedNames.contains(name) && m_syncedNames.at(name) == file) continue;
            for (std::size_t i = 0, count = disks.size(); i < count; ++i) {
                disks.push_back(disks[i]);
                disks.back().m_names[name] = file;
            }
        }
        return disks;
    }

private:
    struct File {
        std::string bytes;
        bool isSynced = false;
    };

    bool Works() { return !fails(operations++); }

    std::optional<std::string> ReadUpTo(const Path& file, std::size_t mostBytes) override {
        if (!Works() || !m_names.contains(file)) return std::nullopt;
        const std::string& bytes = m_files[m_names[file]].bytes;
        return bytes.substr(0, std::min(bytes.size(), mostBytes) + 1);
    }

    std::vector<File> m_files;
    std::map<Path, std::size_t> m_names;
    std::map<Path, std::size_t> m_syncedNames;
};

}  // namespace hexfront::platform
