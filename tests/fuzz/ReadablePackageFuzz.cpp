// A package of the cache as the asset service opens it: its templates and master tables read through the
// game's own loaders, and the templates of one that opens built as the screens would build them.
#include "FuzzEngine.h"
#include "assets/ReadablePackage.h"
#include "data/LocalDBAccesser.h"
#include "engine/scene/Template.h"

using namespace hexfront;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    const PackagePtr package = OpenReadablePackage(fuzz::WriteFile("prefabs", data, size));
    if (!package) return 0;
    // Mounted, so that its templates find the sprites in it.
    Assets::Mount(package);
    for (const std::string& entry : package->GetArchive()->Entries()) {
        if (entry.ends_with(".table")) {
            fuzz::Require(LocalDBAccesser::ReadTable(*package, fuzz::Stem(entry, ".table")),
                          "every table of an opened package reads");
        } else if (entry.ends_with(".template")) {
            const TemplatePtr made = package->Load<Template>(fuzz::Stem(entry, ".template"));
            fuzz::Require(made != nullptr, "every template of an opened package reads");
            Problems problems;
            made->Build(nullptr, problems)->Destroy();
        }
    }
    engine.RunFrames();
    return 0;
}
