#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/Archive.h"

struct zip;

namespace hexfront::platform {

/// A zip file, for one thread at a time.
class ZipArchive final : public Archive {
public:
    /// Null when the file is missing or is not a zip file.
    static std::shared_ptr<const Archive> Open(const std::filesystem::path& file);

    const std::vector<std::string>& Entries() const override { return m_entries; }
    std::optional<std::string> ReadEntry(const std::string& entry, std::size_t mostBytes) const override;

private:
    explicit ZipArchive(zip* opened);

    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::vector<std::string> m_entries;
};

}  // namespace hexfront::platform
