// The server's list of packages. Whatever it lists becomes a file of the package cache and an address.
#include "FuzzEngine.h"
#include "assets/Manifest.h"
#include "assets/StreamingAssetManager.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine::Get();
    const std::optional<Manifest> manifest = Manifest::Parse(fuzz::AsText(data, size));
    if (!manifest) return 0;

    // The address for an empty name serves as the prefix that is cut from each package's address
    // below.
    const std::string folder = StreamingAssetManager::GetPackageUrl("");
    for (const Manifest::Entry& entry : manifest->entries) {
        fuzz::Require(IsPlainFileName(entry.name) && entry.size >= 0 && entry.md5.size() == 32,
                      "a listed package has a plain name, a size and a digest");
        const std::filesystem::path cached = StreamingAssetManager::GetBundleCachePath(entry.name);
        // Both halves are needed: the parent shows that a name did not lead to another folder, and
        // the last part shows that it was kept unchanged.
        fuzz::Require(cached.parent_path() == StreamingAssetManager::GetBundleCacheFolder() &&
                          cached.filename() == entry.name,
                      "a package is cached in the cache folder under its own name");
        const std::string url = StreamingAssetManager::GetPackageUrl(entry.name);
        // Only the part after the prefix is searched, since the folder's own address has slashes.
        // In a name, "/" would lead to another folder, "?" or "#" would end the path, and "%"
        // would start an escape.
        fuzz::Require(url.substr(folder.size()).find_first_of("/?#%") == std::string::npos,
                      "a package is fetched from the package folder");
    }
    return 0;
}
