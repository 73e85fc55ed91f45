/*
 * Changes what a test's server folder offers, keeping packages and manifest in step. The functions
 * build on each other: templates become JSON entries, entries become a whole package, and Publish
 * writes that package with its new size and hash.
 */
#include "support/Publish.h"

#include "engine/data/Json.h"
#include "platform/storage/ZipArchive.h"
#include "support/EngineTest.h"

namespace hexfront {

Manifest ServedManifest(const TempFolder& server) {
    return Manifest::Parse(server.Read(kPackageFolder + "assets.txt")).value();
}

void Publish(const TempFolder& server, const std::string& package, const std::string& bytes) {
    server.Write(kPackageFolder + package, bytes);
    // The version line goes back to 1, so a test that wants another version sets it after
    // publishing.
    std::string text = "1\n";
    // Rewrites the lines that are there and adds none, so the package must already be in the
    // manifest.
    for (const Manifest::Entry& entry : ServedManifest(server).entries) {
        text += entry.name == package ? fmt::format("{},{},{}\n", package, bytes.size(), pack::Md5(bytes))
                                      : fmt::format("{},{},{}\n", entry.name, entry.size, entry.md5);
    }
    server.Write(kPackageFolder + "assets.txt", text);
}

void PublishEntries(const TempFolder& server, const std::string& package,
                    const std::map<std::string, std::string>& entries) {
    const auto packed = platform::ZipArchive::Open(server / (kPackageFolder + package));
    std::map<std::string, std::string> changed = entries;
    // Packed entries fill in what the caller did not give: try_emplace leaves a name that is
    // already there alone.
    for (const std::string& entry : packed->Entries())
        changed.try_emplace(entry, packed->Read(entry).value());

    const TempFolder folder;
    folder.WriteZip(package, changed);
    Publish(server, package, folder.Read(package));
}

void PublishTemplates(const TempFolder& server, const std::map<std::string, std::string>& templates) {
    std::map<std::string, std::string> entries;
    for (const auto& [name, yaml] : templates) entries[name + ".template"] = WriteJson(Yaml(yaml));
    PublishEntries(server, "prefabs", entries);
}

}  // namespace hexfront
