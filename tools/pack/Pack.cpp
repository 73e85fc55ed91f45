#include "pack/Pack.h"

#include <set>

#include <fmt/core.h>

#include "pack/Files.h"
#include "pack/Parallel.h"
#include "pack/Sources.h"

namespace hexfront::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPackageFolder = "AssetBundleData/Android";
constexpr const char* kManifest = "assets.txt";

/// A text that changes whenever one of the files, or one under the folders, is added, removed or written.
std::string Survey(std::initializer_list<fs::path> places) {
    std::string survey;
    for (const fs::path& place : places) {
        for (const fs::path& file : fs::is_regular_file(place) ? std::vector{place} : ListFiles(place)) {
            survey += fmt::format("{} {} {}\n", fs::absolute(file).string(), fs::file_size(file),
                                  fs::last_write_time(file).time_since_epoch().count());
        }
    }
    return survey;
}

void DropRepeats(Problems& problems) {
    std::set<std::string> told;
    std::erase_if(problems, [&told](const Problem& each) { return !told.insert(each.ToString()).second; });
}

/// The manifest follows the packages that it names, and those that it no longer names go after it, so a
/// server that is running meanwhile never promises a file that it lacks.
void WritePackages(const Content& content, const fs::path& folder, PackResult& result) {
    std::vector<std::string> names;
    names.reserve(content.packages.size());
    for (const auto& [name, bundle] : content.packages) names.push_back(name);
    std::vector<std::string> zips(names.size());
    std::vector<std::string> lines(names.size());
    RunInParallel("packages", names.size(), result.problems, [&](std::size_t i, Problems& /*problems*/) {
        zips[i] = content.packages.at(names[i]).Zip();
        lines[i] = fmt::format("{},{},{}\n", names[i], zips[i].size(), Md5(zips[i]));
    });

    std::string manifest = fmt::format("{}\n", content.version);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ReplaceFile(folder / names[i], zips[i]);
        manifest += lines[i];
        result.packageBytes += zips[i].size();
    }
    result.packageCount = names.size();
    ReplaceFile(folder / kManifest, manifest);

    for (const fs::path& file : ListFiles(folder)) {
        if (file.filename() != kManifest && !content.packages.contains(file.filename().string()))
            fs::remove(file);
    }
}

}  // namespace

PackResult Pack(const PackOptions& options) {
    const fs::path out = fs::absolute(options.out / "").lexically_normal().parent_path();
    const fs::path builtIn = out.parent_path() / "builtin.zip";
    const Cache cache(options.cache.empty() ? out.parent_path() / "pack-cache" : options.cache);

    // The sources are surveyed before they are read: one that is saved meanwhile is packed by the next run.
    const std::string sources = Survey({options.content, kFontFolder, fs::read_symlink("/proc/self/exe")});
    const auto stamp = [&] { return Md5(sources + Survey({out, builtIn})); };
    if (cache.Find(stamp())) return {.wasUpToDate = true};

    PackResult result;
    const Content content = ReadContent(options.content, cache, result.problems);
    // A source that could not be read would be missed by everything that names it, and bury its own line.
    if (result.problems.empty() || options.keepsGoing) options.check(content, result.problems);
    DropRepeats(result.problems);
    if (!result.problems.empty() && !options.keepsGoing) return result;

    ReplaceFile(builtIn, content.builtIn.Zip());
    for (const auto& [name, text] : content.serverFiles) ReplaceFile(out / name, text.bytes);
    WritePackages(content, out / kPackageFolder, result);
    if (result.problems.empty()) cache.Store(stamp(), "");
    return result;
}

}  // namespace hexfront::pack
