// A package of the cache as the game takes it, through the check of a whole set: its templates and master
// tables read through the game's own loaders, and its templates built as the screens would build them.
#include "FuzzEngine.h"
#include "assets/PackageSet.h"
#include "data/LocalDBAccesser.h"
#include "engine/host/Host.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    const std::shared_ptr<const Archive> archive =
        Host::Get().OpenArchive(fuzz::WriteFile("prefabs", data, size));
    if (!archive) return 0;
    // The one package stands for the templates and for every table, so that each of its entries is read.
    PackageSet packages{{"prefabs", archive}};
    for (const std::string_view table : LocalDBAccesser::TableNames())
        packages.emplace(fmt::format("data_{}", table), archive);
    fuzz::Require(!CheckPackageSet(packages, {}).empty(),
                  "a set of one package is never enough to run the game");
    engine.RunFrames();
    return 0;
}
