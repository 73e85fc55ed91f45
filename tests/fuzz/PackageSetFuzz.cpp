// A package of the cache as the game takes it, through the check of a whole set: its templates and master
// tables read through the game's own loaders, and its templates built as the screens would build them.
#include "FuzzEngine.h"
#include "assets/AssetKinds.h"
#include "assets/PackageSet.h"
#include "data/LocalDBAccesser.h"
#include "engine/host/Host.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    const std::shared_ptr<const Archive> archive =
        Host::Get().OpenArchive(fuzz::WriteFile("prefabs", data, size));
    if (!archive) return 0;
    // The one package stands for every package of a set, so that each of its entries is read as the game
    // reads it: as templates, atlases and tables. The check must answer, whatever it holds.
    PackageSet packages;
    for (int slot = 0; slot < static_cast<int>(AssetBundleType::count); ++slot)
        packages.emplace(EnumName(static_cast<AssetBundleType>(slot)), archive);
    for (const std::string_view table : LocalDBAccesser::TableNames())
        packages.emplace(fmt::format("data_{}", table), archive);
    CheckPackageSet(packages, {});
    engine.RunFrames();
    return 0;
}
