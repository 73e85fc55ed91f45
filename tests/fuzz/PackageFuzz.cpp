// A package of the package cache, opened as the game opens it, with every entry loaded as the asset that its
// name makes it.
#include "FuzzEngine.h"
#include "data/tables/Entity_UnitParam.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Table.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Font.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "platform/storage/ZipArchive.h"

using namespace hexfront;

namespace {

// Loads the entry as text whatever its suffix, then once more as the type that the suffix picks.
// The atlas is asked for by its full entry name, the other types by the stem, so "a.mesh" is
// loaded as "a". A load that gives null is an accepted outcome; nothing is required of the result.
void LoadAsItsNameSays(Package& package, const std::string& entry) {
    package.Load<TextAsset>(entry);
    if (entry.ends_with(".spriteatlas")) {
        if (const SpriteAtlasPtr atlas = package.Load<SpriteAtlas>(entry)) atlas->GetSprite("");
    } else if (entry.ends_with(".sprite")) {
        package.Load<Sprite>(fuzz::Stem(entry, ".sprite"));
    } else if (entry.ends_with(".ogg")) {
        package.Load<AudioClip>(fuzz::Stem(entry, ".ogg"));
    } else if (entry.ends_with(".ttf")) {
        // Looks up a character as well, so that the font is used and not just loaded.
        if (const FontPtr font = package.Load<Font>(fuzz::Stem(entry, ".ttf"))) font->Find(U'戦');
    } else if (entry.ends_with(".mesh")) {
        package.Load<Mesh>(fuzz::Stem(entry, ".mesh"));
    } else if (entry.ends_with(".material")) {
        package.Load<Material>(fuzz::Stem(entry, ".material"));
    } else if (entry.ends_with(".table")) {
        package.Load<Table<UnitRow>>(fuzz::Stem(entry, ".table"));
    } else if (entry.ends_with(".template")) {
        // A template that loads may still fail to build, so both results are tested. The problems
        // are collected but not judged here, and what was built is destroyed at once, so that it
        // does not pile up over the entries.
        if (const TemplatePtr made = package.Load<Template>(fuzz::Stem(entry, ".template"))) {
            Problems problems;
            if (const Ref<Object> built = made->Build(nullptr, problems)) built->Destroy();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    // Input that does not open as an archive ends the run early, without counting as a failure.
    std::shared_ptr<const Archive> archive =
        platform::ZipArchive::Open(fuzz::WriteFile("othersprite", data, size));
    if (!archive) return 0;
    // Mounted, so that its templates and materials find the sprites in it.
    const PackagePtr package = std::make_shared<Package>(std::move(archive));
    Assets::Mount(package);
    // The entries are listed through the package, because the local archive pointer was moved into
    // it.
    for (const std::string& entry : package->GetArchive()->Entries()) LoadAsItsNameSays(*package, entry);
    engine.RunFrames();
    return 0;
}
