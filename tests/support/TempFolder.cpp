#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>

#include <zip.h>

#include "engine/core/Fatal.h"
#include "platform/storage/LocalDisk.h"

namespace hexfront {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "hexfront-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) Fatal("cannot create " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempFolder::Write(const fs::path& name, const std::string& bytes) const {
    fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    if (!platform::LocalDisk().Write(file, bytes)) Fatal("cannot write " + file.string());
    return file;
}

fs::path TempFolder::WriteZip(const fs::path& name, const std::map<std::string, std::string>& entries) const {
    fs::path file = Write(name, "");
    zip_t* archive = zip_open(file.c_str(), ZIP_TRUNCATE, nullptr);
    for (const auto& [entry, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, entry.c_str(), source, 0));
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) Fatal("cannot write " + file.string());
    return file;
}

std::string TempFolder::Read(const fs::path& name) const {
    return platform::LocalDisk().Read(m_path / name).value_or("");
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_path)) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(m_path));
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace hexfront
