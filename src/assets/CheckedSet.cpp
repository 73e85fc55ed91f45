/*
 * Keeps on disk the verdict that a package set passed its check. The constructor builds a text
 * from the game's version and each manifest entry; Keep writes that text, and IsKept is true only
 * while the file equals it. A new game version or a changed entry therefore voids the verdict by
 * itself.
 */
#include "assets/CheckedSet.h"

#include <filesystem>
#include <fstream>

#include "assets/StreamingAssetManager.h"
#include "engine/host/Host.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

/// No package can have these names: "~" is not among the characters of one.
fs::path VerdictFile() {
    return StreamingAssetManager::GetBundleCachePath(".checked~");
}

}  // namespace

CheckedSet::CheckedSet(const Manifest& manifest) {
    const AppVersion version = Host::Get().GetAppVersion();
    m_identity = fmt::format("hexfront {} {}\n", version.name, version.code);
    for (const Manifest::Entry& entry : manifest.entries)
        m_identity += fmt::format("{},{},{}\n", entry.name, entry.size, entry.md5);
}

bool CheckedSet::IsKept() const {
    std::ifstream file(VerdictFile(), std::ios::binary);
    // One byte more than expected is asked for, so a longer file that merely begins with the
    // identity does not match.
    std::string kept(m_identity.size() + 1, '\0');
    file.read(kept.data(), static_cast<std::streamsize>(kept.size()));
    kept.resize(static_cast<std::size_t>(file.gcount()));
    return kept == m_identity;
}

void CheckedSet::Keep() const {
    // Written beside and then renamed, so a write cut short cannot pass for a verdict.
    const fs::path written = VerdictFile().string() + ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file.write(m_identity.data(), static_cast<std::streamsize>(m_identity.size()));
        if (!file.flush()) return Forget();
    }
    std::error_code error;
    fs::rename(written, VerdictFile(), error);
    if (error) Forget();
}

void CheckedSet::Forget() {
    std::error_code ignored;
    fs::remove(VerdictFile(), ignored);
    fs::remove(VerdictFile().string() + ".new", ignored);
}

}  // namespace hexfront
