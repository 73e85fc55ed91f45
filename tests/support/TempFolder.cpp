/*
 * Writes, reads and lists a test's files below one folder. WriteZip builds its archive in memory
 * and hands it to Write, so both share the making of parent folders and the call to Fatal on
 * failure.
 */
#include "support/TempFolder.h"

#include <algorithm>

#include "engine/core/Fatal.h"
#include "pack/Bundle.h"
#include "platform/storage/LocalDisk.h"

namespace hexfront {

namespace fs = std::filesystem;

fs::path TempFolder::Write(const fs::path& name, const std::string& bytes) const {
    fs::path file = Path() / name;
    fs::create_directories(file.parent_path());
    if (!platform::LocalDisk().Write(file, bytes)) Fatal("cannot write " + file.string());
    return file;
}

fs::path TempFolder::WriteZip(const fs::path& name, const std::map<std::string, std::string>& entries) const {
    pack::Bundle bundle;
    for (const auto& [entry, bytes] : entries) bundle.Put(entry, bytes);
    return Write(name, bundle.Zip());
}

std::string TempFolder::Read(const fs::path& name) const {
    // A missing file and an empty one give the same answer; Files tells them apart.
    return platform::LocalDisk().Read(Path() / name).value_or("");
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path())) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(Path()));
    }
    // The directory iterator promises no order, so tests could not compare the list without this.
    std::ranges::sort(files);
    return files;
}

}  // namespace hexfront
