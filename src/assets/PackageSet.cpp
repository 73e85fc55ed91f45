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

/// All of our templates build near 9,400 objects. The bound keeps the check of a set a matter of moments.
constexpr int kMostObjectsOfAllTemplates = 32'768;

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
        for (const char* atlas : {kUiAtlas, kCharaAnimAtlas}) {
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

    /// What the scene table builds from a template.
    struct Screen {
        /// It is a screen, not only the picture shown while one loads.
        bool isScreen = false;
        /// The scenes whose rows point at it, by their names.
        std::vector<std::string_view> scenes;
    };

    /// Each screen's template, by the rows of the scene table that the game will read, and whether the game
    /// opens it as a screen with a controller: the loading picture is never opened, and has none. A row that
    /// hides the back button where nothing else leads on is a problem.
    std::map<std::string, Screen, std::less<>> ScreenTemplates() {
        std::map<std::string, Screen, std::less<>> screens;
        const std::string package = "data_scene";
        const PackagePtr& tables = Find(package);
        const auto table = tables ? tables->Load<Entity_Scene>("scene") : nullptr;
        if (!table) return screens;
        for (int index = 0; !EnumName(static_cast<SceneLoader::Scene>(index)).empty(); ++index) {
            const auto scene = static_cast<SceneLoader::Scene>(index);
            const SceneRow* row = table->At(index);
            if (row == nullptr) {
                Fail(package, "scene.table", fmt::format("has no row for the screen {}", EnumName(scene)));
                continue;
            }
            Screen& screen = screens[row->dataName];
            screen.isScreen |= scene != SceneLoader::Scene::Loading;
            screen.scenes.push_back(EnumName(scene));
            if (!row->IsBackButton && std::ranges::count(SceneLoader::kLeadingOnByThemselves, scene) == 0) {
                Fail(package, "scene.table",
                     fmt::format("hides the back button of the screen {}, which has no other way on",
                                 EnumName(scene)));
            }
        }
        return screens;
    }

    void CheckTemplates(Package& prefabs, std::span<const NamedTemplate> named) {
        const std::string_view package = EnumName(AssetBundleType::prefabs);
        // Templates find the assets that they name in the same packages as the game lets them.
        std::vector<PackagePtr> mounted;
        for (const AssetBundleType slot : kTemplateSources) {
            if (const PackagePtr& each = Find(EnumName(slot))) mounted.push_back(each);
        }
        const Assets::MountedOnly scope(mounted);

        const std::map<std::string, Screen, std::less<>> screens = ScreenTemplates();
        std::set<std::string, std::less<>> seen;
        int objects = 0;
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
            if ((objects += recipe->ObjectCount()) > kMostObjectsOfAllTemplates) {
                Fail(package, {},
                     fmt::format("builds more than {} objects in all", kMostObjectsOfAllTemplates));
                return;
            }
            Problems problems;
            // A screen that the scene table points at a template of another name needs what a template of
            // the screen's own name would.
            const auto screen = screens.find(name);
            const bool isScreen = screen != screens.end() && screen->second.isScreen;
            std::vector<const NamedTemplate*> needs;
            for (const NamedTemplate& each : named) {
                const bool isAsked =
                    each.isScreen
                        ? screen != screens.end() && std::ranges::count(screen->second.scenes, each.name) > 0
                        : each.name == name;
                if (isAsked) needs.push_back(&each);
            }
            recipe->BuildAndFree(problems, [&](const Object& root) {
                for (const NamedTemplate* need : needs) {
                    if (!need->carries(root))
                        Fail(package, entry, fmt::format("carries no {}", need->controller));
                }
                if (needs.empty() && isScreen && !root.Get<SceneBaseScript>())
                    Fail(package, entry, "carries no SceneBaseScript");
            });
            for (const Problem& problem : problems)
                Fail(package, entry, "does not build: " + problem.ToString());
        }

        for (const NamedTemplate& need : named) {
            if (!need.isScreen && !seen.contains(need.name))
                Fail(package, fmt::format("{}{}", need.name, kTemplate), "is missing");
        }
        for (const auto& screen : screens) {
            if (!seen.contains(screen.first))
                Fail(package, screen.first + std::string(kTemplate), "is missing");
        }
    }

    std::map<std::string, PackagePtr, std::less<>> m_packages;
    Problems m_problems;
};

}  // namespace

Problems CheckPackageSet(const PackageSet& packages, std::span<const NamedTemplate> named) {
    return SetCheck(packages).Run(named);
}

std::string PackageSetRules(std::span<const NamedTemplate> named) {
    constexpr int kRevision = 6;
    std::string rules = fmt::format("check {} {} {} {} {}", kRevision, kMostEntryBytes, kMostJsonEntryBytes,
                                    kMostObjectsOfAllTemplates, Template::kMostObjects);
    for (const NamedTemplate& each : named) rules += fmt::format(" {}:{}", each.name, each.controller);
    return rules;
}

}  // namespace hexfront
