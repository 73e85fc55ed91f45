#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hexfront {

/// A fresh folder that goes, with all that is in it, when the test is done. Names are relative to it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    /// Both create the folders on the way, and answer the file's path. The zip file is not compressed.
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& bytes) const;
    std::filesystem::path WriteZip(const std::filesystem::path& name,
                                   const std::map<std::string, std::string>& entries) const;

    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

    /// Every file at any depth, sorted.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path m_path;
};

}  // namespace hexfront
