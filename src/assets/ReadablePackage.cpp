#include "assets/ReadablePackage.h"

#include "data/LocalDBAccesser.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace hexfront {
namespace {

constexpr std::string_view kTemplate = ".template";
constexpr std::string_view kTable = ".table";

/// Entries of other kinds are read when they are first asked for: a picture or a sound that does not read
/// costs the player only that picture or sound.
bool Reads(Package& package, std::string_view entry) {
    const auto stem = [entry](std::string_view suffix) {
        return entry.substr(0, entry.size() - suffix.size());
    };
    if (entry.ends_with(kTemplate)) return package.Load<Template>(stem(kTemplate)) != nullptr;
    if (entry.ends_with(kTable)) return LocalDBAccesser::ReadTable(package, stem(kTable));
    return true;
}

}  // namespace

PackagePtr OpenReadablePackage(const std::filesystem::path& file) {
    PackagePtr package = Package::Open(file);
    if (!package) return nullptr;
    for (const std::string& entry : package->GetArchive()->Entries()) {
        if (Reads(*package, entry)) continue;
        Log::Error("{} does not read, in {}", entry, file.string());
        return nullptr;
    }
    return package;
}

}  // namespace hexfront
