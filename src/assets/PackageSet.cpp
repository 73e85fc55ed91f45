#include "assets/PackageSet.h"

#include <algorithm>
#include <set>
#include <vector>

#include "assets/AssetKinds.h"
#include "data/LocalDBAccesser.h"
#include "data/tables/Entity_Scene.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/screens/SceneLoader.h"

namespace hexfront {
namespace {

constexpr std::string_view kTemplate = ".template";
constexpr std::string_view kManifest = "assets.txt";

std::string_view Stem(std::string_view entry, std::string_view suffix) {
    return entry.substr(0, entry.size() - suffix.size());
}

/// One run of the check over packages opened anew, so that nothing it reads outlives it.
class SetCheck {
public:
    explicit SetCheck(const PackageSet& archives) {
        for (const auto& [name, archive] : archives) {
            if (archive) m_packages.emplace(name, std::make_shared<Package>(archive));
        }
    }

    Problems Run(std::span<const NamedTemplate> named) {
        CheckFixedPackages();
        CheckAtlases();
        CheckTables();
        if (const PackagePtr& prefabs = Find(EnumName(AssetBundleType::prefabs)))
            CheckTemplates(*prefabs, named);
        return std::move(m_problems);
    }

private:
    void Fail(std::string_view package, std::string_view entry, std::string reason) {
        const std::string place = entry.empty() ? std::string(package) : fmt::format("{}/{}", package, entry);
        m_problems.push_back({{std::make_shared<const std::string>(place)}, std::move(reason)});
    }

    const PackagePtr& Find(std::string_view name) const {
        static const PackagePtr kNone;
        const auto found = m_packages.find(name);
        return found != m_packages.end() ? found->second : kNone;
    }

    void CheckFixedPackages() {
        for (int slot = 0; slot < static_cast<int>(AssetBundleType::count); ++slot) {
            const std::string_view name = EnumName(static_cast<AssetBundleType>(slot));
            if (!Find(name)) Fail(kManifest, {}, fmt::format("names no package \"{}\"", name));
        }
    }

    void CheckAtlases() {
        const std::string_view package = EnumName(AssetBundleType::atlas);
        const PackagePtr& atlases = Find(package);
        if (!atlases) return;
        for (const char* atlas : {"UI.spriteatlas", "CharaAnim.spriteatlas"}) {
            if (!atlases->Load<SpriteAtlas>(atlas)) Fail(package, atlas, "does not read");
        }
    }

    void CheckTables() {
        for (const std::string_view table : LocalDBAccesser::TableNames()) {
            const std::string package = fmt::format("data_{}", table);
            if (const PackagePtr& tables = Find(package)) {
                if (!LocalDBAccesser::ReadTable(*tables, table))
                    Fail(package, fmt::format("{}.table", table), "does not read");
            } else {
                Fail(kManifest, {}, fmt::format("names no package \"{}\"", package));
            }
        }
    }

    /// Each screen's template, by the rows of the scene table that the game will read.
    std::set<std::string, std::less<>> ScreenTemplates() {
        std::set<std::string, std::less<>> names;
        const std::string package = "data_scene";
        const PackagePtr& tables = Find(package);
        const auto scenes = tables ? tables->Load<Entity_Scene>("scene") : nullptr;
        if (!scenes) return names;
        for (int scene = 0; !EnumName(static_cast<SceneLoader::Scene>(scene)).empty(); ++scene) {
            const SceneRow* row = scenes->At(scene);
            if (row == nullptr) {
                Fail(package, "scene.table",
                     fmt::format("has no row for the screen {}",
                                 EnumName(static_cast<SceneLoader::Scene>(scene))));
            } else {
                names.insert(row->dataName);
            }
        }
        return names;
    }

    void CheckTemplates(Package& prefabs, std::span<const NamedTemplate> named) {
        const std::string_view package = EnumName(AssetBundleType::prefabs);
        // Templates find the assets that they name in the same packages as the game lets them.
        std::vector<PackagePtr> mounted;
        for (const AssetBundleType slot : {AssetBundleType::atlas, AssetBundleType::othersprite,
                                           AssetBundleType::prefabs, AssetBundleType::font}) {
            if (const PackagePtr& each = Find(EnumName(slot))) mounted.push_back(each);
        }
        const Assets::MountedOnly scope(mounted);

        const std::set<std::string, std::less<>> screens = ScreenTemplates();
        std::set<std::string, std::less<>> seen;
        for (const std::string& entry : prefabs.GetArchive()->Entries()) {
            if (!entry.ends_with(kTemplate)) continue;
            const std::string name(Stem(entry, kTemplate));
            seen.insert(name);
            // Read without keeping: only the templates that others name stay with the package while it is
            // checked.
            const TemplatePtr recipe = Template::Load(prefabs, name);
            if (!recipe) {
                Fail(package, entry, "does not read");
                continue;
            }
            Problems problems;
            const auto need = std::ranges::find(named, name, &NamedTemplate::name);
            recipe->BuildAndFree(problems, [&](const Object& root) {
                if (need != named.end() && !need->carries(root)) {
                    Fail(package, entry, fmt::format("carries no {}", need->controller));
                }
            });
            for (const Problem& problem : problems)
                Fail(package, entry, "does not build: " + problem.ToString());
        }

        for (const NamedTemplate& need : named) {
            if (!seen.contains(need.name))
                Fail(package, fmt::format("{}{}", need.name, kTemplate), "is missing");
        }
        for (const std::string& screen : screens) {
            if (!seen.contains(screen)) Fail(package, screen + std::string(kTemplate), "is missing");
        }
    }

    std::map<std::string, PackagePtr, std::less<>> m_packages;
    Problems m_problems;
};

}  // namespace

Problems CheckPackageSet(const PackageSet& packages, std::span<const NamedTemplate> named) {
    return SetCheck(packages).Run(named);
}

}  // namespace hexfront
