/*
 * Opens packages through the host and turns their entries into JSON values. A failed read or parse
 * gives an empty result, never an exception thrown from here.
 */
#include "engine/assets/Package.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/host/Host.h"

namespace hexfront {

PackagePtr Package::Open(const std::filesystem::path& file) {
    std::shared_ptr<const Archive> archive = Host::Get().OpenArchive(file);
    return archive ? std::make_shared<Package>(std::move(archive)) : nullptr;
}

std::optional<Value> Package::ReadJson(const std::string& entry, std::size_t mostBytes) const {
    const std::optional<std::string> text = m_archive->Read(entry, mostBytes);
    if (!text) {
        // With the default limit no line is logged here. A tighter one is reported only for an
        // entry the archive lists, so a missing entry stays quiet.
        if (mostBytes < kMostEntryBytes && std::ranges::count(m_archive->Entries(), entry) > 0)
            Log::Error("{} is damaged or larger than {} bytes", entry, mostBytes);
        return std::nullopt;
    }
    std::optional<Value> value = ParseJson(*text);
    if (!value) Log::Error("{} is damaged", entry);
    return value;
}

}  // namespace hexfront
