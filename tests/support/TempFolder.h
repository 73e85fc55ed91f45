#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/Files.h"

namespace hexfront {

/// A fresh folder that goes, with all that is in it, when the test is done. Names are relative to it.
class TempFolder {
public:
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path() / name; }

    /// Both create the folders on the way, and answer the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& bytes) const;
    std::filesystem::path WriteZip(const std::filesystem::path& name,
                                   const std::map<std::string, std::string>& entries) const;

    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

    /// Every file at any depth, sorted.
    std::vector<std::string> Files() const;

private:
    pack::ScratchFolder m_folder;
};

}  // namespace hexfront
