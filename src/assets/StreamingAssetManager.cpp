/*
 * placeholder
 */
#include "assets/StreamingAssetManager.h"

#include <algorithm>
#include <limits>

#include "assets/CheckedSet.h"
#include "assets/PackageSet.h"
#include "engine/host/Host.h"
#include "framework/Kept.h"
#include "framework/screens/SharedPanels.h"

namespace hexfront {

Ref<StreamingAssetManager> StreamingAssetManager::GetInstance() {
    return s_instance;
}

void StreamingAssetManager::Awake() {
    // A restart in the middle of the boot screen's question must not hold the next boot.
    if (KeepAsOnly(*this, s_instance)) IsPause = false;
}

// GameConstance::RemoveCacheReboot deletes this whole folder, so nothing that must outlast that
// belongs in it.
std::filesystem::path StreamingAssetManager::GetBundleCacheFolder() {
    return Host::Get().DataFolder() / "bundlecache";
}

// Hashing reads the whole file, so the result is remembered with the file's size and write time
// and used again while both stay the same.
std::optional<std::string> StreamingAssetManager::CachedFileMd5(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error) {
        m_knownHashes.erase(file);
        return std::nullopt;
    }
    const auto known = m_knownHashes.find(file);
    if (known != m_knownHashes.end() && known->second.size == size && known->second.written == written)
        return known->second.md5;

    std::optional<std::string> md5 = Host::Get().FileMd5(file);
    if (md5) {
        // Size and time were taken before the hashing, so a file that changed in either meanwhile
        // no longer matches at the next call and is hashed again.
        m_knownHashes.insert_or_assign(file, KnownHash{size, written, *md5});
    } else {
        m_knownHashes.erase(file);
    }
    return md5;
}

TaskOf<Manifest> StreamingAssetManager::FetchManifestCor(Callback<float> callbackProgress,
                                                         Ref<Object> onErrorObj) {
    return WebRequsetCor(GetPackageUrl("assets.txt"), &Manifest::Parse, "assets.txt を読み取れません",
                         callbackProgress, onErrorObj);
}

TaskOf<UpdateCheck> StreamingAssetManager::CheckUpdateCor(Callback<float> callbackProgress,
                                                          Ref<Object> onErrorObj) {
    const Manifest manifest = co_await FetchManifestCor(callbackProgress, onErrorObj);
    m_resValue = manifest.version;
    Log::Info("{}", m_resValue);

    UpdateCheck check;
    float checked = 0;
    for (const Manifest::Entry& entry : manifest.entries) {
        if (!AssetBundleData::IsCached(entry)) {
            Log::Info("add size {}", entry.size);
            check.names.push_back(entry.name);
            check.sizes.push_back(entry.size);
            // The sum stops at the largest int instead of overflowing: at 2,000,000,000, an entry
            // of 500,000,000 adds only 147,483,647.
            check.total += std::min(entry.size, std::numeric_limits<int>::max() - check.total);
        }
        // Counted up before the division, so the third of four entries reports 0.75 and the last
        // one 1. An empty manifest never gets here, and so never divides by zero.
        callbackProgress(++checked / static_cast<float>(manifest.entries.size()));
        // One entry a frame lets the screen show the progress in between.
        co_await NextFrame();
    }
    // The result is held back while IsPause is set, even though the counting is done.
    co_await Until([] { return !IsPause; });
    Log::Info("totalSize = {}", check.total);
    co_return check;
}

TaskOf<bool> StreamingAssetManager::LoadCor(PackageProgress callbackProgress, DownloadFailed callbackOnFailed,
                                            Ref<Object> onErrorObj) {
    const Manifest manifest = co_await FetchManifestCor(nullptr, onErrorObj);
    // An earlier load may have opened packages of an older manifest; each list must name a package once.
    m_assetBundles = {};
    standChacheList.clear();
    dataListChacheList.clear();
    const int count = static_cast<int>(manifest.entries.size());
    for (int index = 0; index < count; ++index) {
        const Manifest::Entry& entry = manifest.entries[static_cast<std::size_t>(index)];
        // One package at a time. On false the player has already chosen to go on, so nothing more
        // is asked; what was opened so far stays until the next call clears it.
        if (!co_await AddBundle(entry.name).LoadCor(count, index, entry, callbackProgress, callbackOnFailed))
            co_return false;
    }
    // Checked before anything is mounted, so a refused set never supplies assets to templates. The
    // player is asked just as after a failed download.
    if (!TakeSet(manifest)) {
        co_await AskToRetryCor(callbackOnFailed);
        co_return false;
    }
    // A slot that no package fills would hold this wait for good; the check in TakeSet reports
    // such a set first.
    co_await Until([this] { return AreSlotsOpen(); });

    // These are the packages whose assets a template may name.
    for (const AssetBundleType slot : {AssetBundleType::atlas, AssetBundleType::othersprite,
                                       AssetBundleType::prefabs, AssetBundleType::font}) {
        // The same packages in the same order as kTemplateSources, which the check mounts. Keep
        // the two in step, or a template may find other assets here than it was checked with.
        Assets::Mount(m_assetBundles.at(static_cast<std::size_t>(slot))->assetBundle);
    }
    m_atlas = co_await LoadAtlasCor("UI.spriteatlas");
    m_charaAnimAtlas = co_await LoadAtlasCor("CharaAnim.spriteatlas");
    co_await Until([this] { return IsReady() && !IsPause; });
    co_return true;
}

// Answers whether the game may run on the opened packages. A kept verdict for the same manifest
// entries and game version spares the full check, which builds every template.
bool StreamingAssetManager::TakeSet(const Manifest& manifest) const {
    const CheckedSet checked(manifest);
    if (checked.IsKept()) return true;

    PackageSet packages;
    const auto add = [&packages](const std::unique_ptr<AssetBundleData>& bundle) {
        // The archives are handed over, not the open packages: the check opens its own packages on
        // them, so what it reads does not stay with those in use. Empty slots are skipped, and the
        // check then reports their names as missing.
        if (bundle && bundle->assetBundle) packages.emplace(bundle->Name, bundle->assetBundle->GetArchive());
    };
    std::ranges::for_each(m_assetBundles, add);
    std::ranges::for_each(standChacheList, add);
    std::ranges::for_each(dataListChacheList, add);
    const Problems problems = CheckPackageSet(packages, SharedPanels::Get().TemplatesBuiltByName());
    if (problems.empty()) {
        checked.Keep();
        return true;
    }

    // The packages stay in the cache as the server sent them, but are not taken: the retry reads the manifest
    // anew and fetches what the server has mended meanwhile, and the set is checked again.
    for (const Problem& problem : problems) Log::Error("{} {}", *problem.origin.file, problem.reason);
    CheckedSet::Forget();
    return false;
}

TaskOf<SpriteAtlasPtr> StreamingAssetManager::LoadAtlasCor(std::string name) {
    Answer<SpriteAtlasPtr> answer;
    LoadFrom<SpriteAtlas>(AssetBundleType::atlas, name, answer);
    SpriteAtlasPtr atlas = co_await answer;
    // A missing atlas is logged by name and handed on as null.
    if (!atlas) Log::Error("{}", name);
    co_return atlas;
}

// Files a new, still unopened bundle by its name: "prefabs" goes into its slot, "data_scene" into
// the table list, and any other name into the stand list. The returned reference stays good while
// the lists grow, since each bundle has its own allocation.
AssetBundleData& StreamingAssetManager::AddBundle(const std::string& name) {
    auto bundle = std::make_unique<AssetBundleData>(name);
    const std::optional<AssetBundleType> slot = ParseEnum<AssetBundleType>(name);
    // "count" is an enumerator too, but has no slot, so a package of that name goes to the lists.
    if (slot && slot != AssetBundleType::count) {
        return *(m_assetBundles.at(static_cast<std::size_t>(*slot)) = std::move(bundle));
    }
    const bool isTable = name.find("data_") != std::string::npos;
    Log::Info("{} = {}", isTable ? "DataList" : "StandImage", name);
    return *(isTable ? dataListChacheList : standChacheList).emplace_back(std::move(bundle));
}

AssetBundleData* StreamingAssetManager::Find(const Bundles& bundles, std::string_view name) {
    const auto found =
        std::ranges::find_if(bundles, [name](const auto& bundle) { return bundle->Name == name; });
    // The list keeps ownership, so the pointer must not be held across a new LoadCor, which clears
    // the lists.
    return found != bundles.end() ? found->get() : nullptr;
}

bool StreamingAssetManager::AreSlotsOpen() const {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        // An empty slot is logged as an error at every poll; a slot whose package is not open yet
        // just makes the caller wait.
        if (!m_assetBundles[slot]) Log::Error("{}", slot);
        if (!m_assetBundles[slot] || !m_assetBundles[slot]->IsReady()) return false;
    }
    return true;
}

}  // namespace hexfront
