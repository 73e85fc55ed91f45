/*
 * Tries out the packed content with a real Engine but a host that has little more than the
 * built-in archive. One check reads meshes and materials and builds all scenes and templates; the
 * other holds the packages against the game's own rules for them. Both register the components and
 * set up host and engine before touching content, and both report through `problems`.
 */
#include <fmt/core.h>

#include "app/Components.h"
#include "app/NamedTemplates.h"
#include "assets/PackageSet.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "pack/Yaml.h"
#include "pack/checks/Checks.h"

namespace hexfront::pack {
namespace {

/// Has the built-in resources and nothing else. No component wakes during the check, so none asks for more.
class CheckHost final : public Host {
public:
    // Keeps a reference, so the bundle must outlive the host.
    explicit CheckHost(const Bundle& builtIn) : m_builtIn(builtIn) {}

    std::shared_ptr<const Archive> BuiltInArchive() override { return m_builtIn.Lend(); }
    AudioDevice* GetAudioDevice() override { return nullptr; }
    void SetTextInput(std::optional<Rect> /*caret*/) override {}

    // Needs no return value, as Refuse never returns. A component that gets here while being built
    // ends the check.
    const Settings& GetSettings() const override { Refuse(); }
    AppVersion GetAppVersion() const override { Refuse(); }
    DateTime Now() const override { Refuse(); }
    const std::filesystem::path& DataFolder() const override { Refuse(); }
    SaveStore& GetSaveStore() override { Refuse(); }
    Http& GetHttp() override { Refuse(); }
    std::shared_ptr<const Archive> OpenArchive(const std::filesystem::path& /*file*/) override { Refuse(); }
    std::optional<std::string> FileMd5(const std::filesystem::path& /*file*/) override { Refuse(); }
    bool OpenInBrowser(const std::string& /*url*/) override { Refuse(); }
    MemoryUse GetMemoryUse() const override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { Fatal("a component used the host before it woke"); }

    const Bundle& m_builtIn;
};

void CheckMeshes(const Content& content, Problems& problems) {
    for (const auto& [name, value] : content.meshes) {
        const std::optional<MeshData> mesh = ReadStrictly<MeshData>(value, problems);
        // Only a mesh that could be read is asked for a fault; ReadStrictly has `problems` for the
        // rest.
        if (const auto fault = mesh ? mesh->FindFault() : std::nullopt)
            problems.push_back({value.origin, *fault});
    }
}

/// Materials are built in, and so must their sprites be.
void CheckMaterials(const Content& content, Problems& problems) {
    for (const auto& [name, value] : content.materials) {
        const std::optional<MaterialData> material = ReadStrictly<MaterialData>(value, problems);
        // A material without a sprite is accepted.
        if (!material || material->sprite.empty() || Assets::BuiltIn<Sprite>(material->sprite)) continue;
        problems.push_back({value.Find("sprite")->origin,
                            "sprite: there is no built-in Sprite \"" + material->sprite + "\""});
    }
}

// Each Template is a temporary, gone before the next one is made; what was found stays in
// `problems`.
void BuildEach(const Content::Documents& documents, Problems& problems) {
    for (const auto& [name, root] : documents) Template(name, root).Build(nullptr, problems);
}

}  // namespace

void CheckBuilds(const Content& content, Problems& problems) {
    RegisterComponents();
    // Declared before the engine and so destroyed after it, since the engine is given a reference
    // to it.
    CheckHost host(content.builtIn);
    const Engine engine(host, {});

    CheckMeshes(content, problems);
    CheckMaterials(content, problems);
    // A scene may be shown before anything is downloaded, so it is built before the packages are there.
    BuildEach(content.scenes, problems);

    // Declared after the engine, so these shares are released before it goes. They last until all
    // templates are built.
    std::vector<PackagePtr> packages;
    // All packages are mounted before the first template is built, so a template may draw on any
    // of them, whatever their order.
    for (const auto& [name, bundle] : content.packages) {
        Assets::Mount(packages.emplace_back(std::make_shared<Package>(bundle.Lend())));
    }
    BuildEach(content.templates, problems);
}

void CheckPackages(const Content& content, Problems& problems) {
    RegisterComponents();
    CheckHost host(content.builtIn);
    const Engine engine(host, {});

    PackageSet packages;
    for (const auto& [name, bundle] : content.packages) {
        for (const std::string& entry : bundle.Entries()) {
            // An entry of exactly the limit still passes. A larger one is reported under its
            // package, which joins the set all the same, so the check below sees every package.
            if (bundle.Size(entry) <= kMostEntryBytes) continue;
            problems.push_back(
                {OriginOf(name), fmt::format("{} is larger than the game reads, {} bytes at the most", entry,
                                             kMostEntryBytes)});
        }
        packages.emplace(name, bundle.Lend());
    }
    // The origin is kept and only the reason gets a prefix, which tells these findings from the
    // packer's own.
    for (Problem& problem : CheckPackageSet(packages, TemplatesBuiltByName())) {
        problems.push_back({problem.origin, "the game would refuse it: " + problem.reason});
    }
}

}  // namespace hexfront::pack
