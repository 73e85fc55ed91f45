#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/AssetKinds.h"
#include "engine/assets/Sprite.h"
#include "engine/host/Http.h"

namespace hexfront {

class AudioClip;
class Font;
struct ItemRow;
struct UnitSkinRow;

/// The packages that the cache lacks or holds in another version.
struct UpdateCheck {
    std::vector<std::string> names;
    std::vector<int> sizes;
    int total = 0;
};

/// A character's lines by occasion ("home", "touch", ...), each list in the order of her file.
using TalkLines = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The asset service: it brings the packages from the server and hands out what is in them by name.
///
/// Atlas sprites are returned at once, and a missing one is null and an error line. Everything else comes
/// through a callback, at once if it was loaded before, and is null when it is missing.
class StreamingAssetManager : public Component {
public:
    static Ref<StreamingAssetManager> GetInstance();

    // ---- The server (StreamingAssetManagerWeb.cpp)

    static std::string GetOS() { return "Android"; }
    static std::string GetBasePath();
    static std::string GetPackageUrl(const std::string& name);

    /// GETs a text. A failure is shown in `onErrorObj`, or else in the check window, and the request is sent
    /// again when the player has closed it, without limit.
    static TaskOf<std::string> WebRequsetCor(std::string url, Callback<float> callbackProgress,
                                             Ref<Object> onErrorObj);
    static TaskOf<std::string> LoadURLText(std::string v) {
        return WebRequsetCor(std::move(v), nullptr, nullptr);
    }

    /// The same for a text that must parse: one that does not is a data-processing error, told as
    /// `complaint`.
    template <class T>
    static TaskOf<T> WebRequsetCor(std::string url, std::optional<T> (*parse)(std::string_view),
                                   std::string complaint, Callback<float> callbackProgress = nullptr,
                                   Ref<Object> onErrorObj = nullptr) {
        while (true) {
            std::optional<T> parsed = parse(co_await WebRequsetCor(url, callbackProgress, onErrorObj));
            if (parsed) co_return std::move(*parsed);
            co_await ShowErrorCor(onErrorObj, DataErrorMessage(complaint));
        }
    }

    /// What the player is told of a GET that failed so.
    static std::string FailureMessage(HttpFailure failure, int responseCode);

    /// Shows `text` in the window's "msgText" until its "button" is pressed.
    static Task OnErrorCor(Ref<Object> obj, std::string text);

    // ---- The packages (StreamingAssetManager.cpp)

    static std::filesystem::path GetBundleCacheFolder();
    /// The checksum of a file of the cache. The load that follows a check, and the title's check, hash only
    /// what was written since.
    std::optional<std::string> CachedFileMd5(const std::filesystem::path& file);
    static std::filesystem::path GetBundleCachePath(const std::string& name) {
        return GetBundleCacheFolder() / name;
    }

    /// The server's manifest, asked for again until it arrives whole.
    static TaskOf<Manifest> FetchManifestCor(Callback<float> callbackProgress, Ref<Object> onErrorObj);

    /// Compares the cache with a manifest fetched anew, a package a frame.
    TaskOf<UpdateCheck> CheckUpdateCor(Callback<float> callbackProgress, Ref<Object> onErrorObj);

    /// Fetches what is out of date and opens every package, one after another, and then the two atlases.
    /// False when a download failed and the player has answered `callbackOnFailed`: the caller then checks
    /// again from the start, and the next load opens every package anew.
    TaskOf<bool> LoadCor(PackageProgress callbackProgress, DownloadFailed callbackOnFailed,
                         Ref<Object> onErrorObj);

    bool IsReady() const { return AreSlotsOpen() && m_atlas && m_charaAnimAtlas; }
    int GetResVersion() const { return m_resValue; }

    /// How many of the fixed packages the engine's own download cache holds. This engine has none.
    static std::string GetProgressText() { return fmt::format("0/{}", kSlotCount); }

    // ---- Assets by name (StreamingAssetManagerLoaders.cpp)

    SpritePtr LoadSprite(std::string_view name) const;
    SpritePtr LoadSprite(const std::string& charaName, SpriteType spriteType) const;
    SpritePtr LoadCharaAnimSprite(std::string_view name) const;
    SpritePtr LoadCharaAnimSprites(const std::string& charaName) const {
        return LoadSprite(charaName, SpriteType::Anim);
    }
    std::vector<SpritePtr> LoadAnimSprites(std::string_view charaName, std::string_view animName,
                                           int count) const;
    SpritePtr LoadSpriteStick(const UnitSkinRow& skinData);
    SpritePtr LoadSpriteFlat(const UnitSkinRow& skinData);
    SpritePtr LoadItemIcon(const std::string& iconName) const { return LoadSprite(iconName + "_itemicon"); }
    SpritePtr LoadItemIcon(const ItemRow& itemParam) const;
    SpritePtr LoadSkillPanelIcon(int iconIndex) const;

    void LoadSpriteStand(const UnitSkinRow& skinData, Callback<SpritePtr> callback);
    void LoadBackGround(BackGroundType type, Callback<SpritePtr> callback);
    void LoadBackSpriteCor(const std::string& path, Callback<SpritePtr> callback) {
        LoadOtherSprite(path, callback);
    }
    void LoadOtherSprite(const std::string& spriteName, Callback<SpritePtr> callback);
    void LoadFont(const std::string& element, Callback<std::shared_ptr<const Font>> callback);
    void LoadPrefab(const std::string& element, Callback<TemplatePtr> callback);
    void LoadBGM(const std::string& name, Callback<std::shared_ptr<const AudioClip>> callback);
    void LoadSE(const std::string& name, Callback<std::shared_ptr<const AudioClip>> callback);

    /// None when the text package has no such text.
    TaskOf<std::optional<std::string>> LoadText(std::string name);

    /// Never calls back for a character without a file of lines.
    void LoadTalkText(const std::string& charaDataName, Callback<TalkLines> callback);

    /// A master table. Never calls back when the manifest has no package for it.
    template <class T>
    void LoadData(const std::string& name, Callback<std::shared_ptr<const T>> callback) {
        Log::Info("{}", name);
        if (AssetBundleData* bundle = Find(dataListChacheList, "data_" + name))
            bundle->LoadAsset<T>(name, callback);
    }

    /// While set, a finished check does not report and a finished load does not end.
    static inline bool IsPause = false;
    static inline Ref<StreamingAssetManager> s_instance;

private:
    using Bundles = std::vector<std::unique_ptr<AssetBundleData>>;

    static constexpr std::size_t kSlotCount = static_cast<std::size_t>(AssetBundleType::count);
    static constexpr std::size_t kSkinCacheSize = 128;
    using SkinCache = std::array<SpritePtr, kSkinCacheSize>;

    void Awake() override;

    static Task ShowErrorCor(Ref<Object> window, std::string message);
    static std::string DataErrorMessage(const std::string& error);
    static AssetBundleData* Find(const Bundles& bundles, std::string_view name);

    AssetBundleData& AddBundle(const std::string& name);
    /// Whether the game can run on the open packages of `manifest`: checked once for the set, as it enters
    /// the cache, and told in error lines when it cannot.
    bool TakeSet(const Manifest& manifest) const;
    bool AreSlotsOpen() const;
    TaskOf<SpriteAtlasPtr> LoadAtlasCor(std::string name);
    SpritePtr LoadSkinSprite(SkinCache& cache, const UnitSkinRow& skin, std::string_view suffix) const;
    Task LoadTalkTextCor(std::string name, Callback<TalkLines> callback);
    Task LoadClipCor(AssetBundleType slot, std::string name,
                     Callback<std::shared_ptr<const AudioClip>> callback);

    template <class T>
    void LoadFrom(AssetBundleType slot, const std::string& name,
                  Callback<std::shared_ptr<const T>> callback) {
        const auto& bundle = m_assetBundles.at(static_cast<std::size_t>(slot));
        if (!bundle) return callback(nullptr);
        bundle->LoadAsset<T>(name, std::move(callback));
    }

    std::array<std::unique_ptr<AssetBundleData>, kSlotCount> m_assetBundles;
    Bundles standChacheList;
    Bundles dataListChacheList;
    SpriteAtlasPtr m_atlas;
    SpriteAtlasPtr m_charaAnimAtlas;
    SkinCache m_stickSpriteChache;
    SkinCache m_flatSpriteChache;
    int m_resValue = 0;

    struct KnownHash {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        std::string md5;
    };
    std::map<std::filesystem::path, KnownHash> m_knownHashes;
};

}  // namespace hexfront
