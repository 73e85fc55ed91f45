/*
 * Hands out sprites, clips, fonts, prefabs and texts by building the asset's name and asking the
 * place that holds it. Atlas sprites are answered at once from m_atlas or m_charaAnimAtlas, so
 * those must be loaded first. The rest goes to a package, most of it through LoadFrom and a fixed
 * slot, and comes back by callback. The coroutines here pass an Answer as that callback and await
 * it, which lets them check or parse the result before passing it on.
 */
#include "assets/StreamingAssetManager.h"
#include "data/LocalDBAccesser.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Font.h"

namespace hexfront {
namespace {

// An atlas that is not loaded yet counts as a missing name: one error line and null.
SpritePtr FromAtlas(const SpriteAtlasPtr& atlas, std::string_view name) {
    SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite) Log::Error("{}", name);
    return sprite;
}

// The skin "default" adds nothing to the name: DataName "rifle" gives "rifle" with that skin and
// "rifle_snow" with the skin "snow".
std::string BaseNameOf(const UnitSkinRow& skin) {
    return skin.SkinDataName == "default" ? skin.DataName : skin.DataName + "_" + skin.SkinDataName;
}

}  // namespace

SpritePtr StreamingAssetManager::LoadSprite(std::string_view name) const {
    return FromAtlas(m_atlas, name);
}

// For a character "rifle", Face asks for "parts_rifle_icon" and Flat for "rifle_flat". Anim alone
// goes to the character atlas, for the first idle frame.
SpritePtr StreamingAssetManager::LoadSprite(const std::string& charaName, SpriteType spriteType) const {
    switch (spriteType) {
        case SpriteType::Face: return LoadSprite("parts_" + charaName + "_icon");
        case SpriteType::Stick: return LoadSprite(charaName + "_stickimage");
        case SpriteType::Flat: return LoadSprite(charaName + "_flat");
        case SpriteType::Anim: return LoadCharaAnimSprite(charaName + "_idle0000");
    }
    return nullptr;
}

SpritePtr StreamingAssetManager::LoadCharaAnimSprite(std::string_view name) const {
    return FromAtlas(m_charaAnimAtlas, name);
}

// A missing frame stays in the list as null, so that an index is still the frame's number: frame 3
// of "idle" is "rifle_idle0003".
std::vector<SpritePtr> StreamingAssetManager::LoadAnimSprites(std::string_view charaName,
                                                              std::string_view animName, int count) const {
    std::vector<SpritePtr> frames;
    // A negative count would turn into a huge size in the cast; it gives an empty list instead.
    frames.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        frames.push_back(LoadCharaAnimSprite(fmt::format("{}_{}000{}", charaName, animName, i)));
    return frames;
}

SpritePtr StreamingAssetManager::LoadSpriteStick(const UnitSkinRow& skinData) {
    return LoadSkinSprite(m_stickSpriteChache, skinData, "_stickimage");
}

SpritePtr StreamingAssetManager::LoadSpriteFlat(const UnitSkinRow& skinData) {
    return LoadSkinSprite(m_flatSpriteChache, skinData, "_flat");
}

// The cache is keyed by the skin's id alone, so a cache must be used with one suffix. A null
// result is not remembered: the next call searches and logs again.
SpritePtr StreamingAssetManager::LoadSkinSprite(SkinCache& cache, const UnitSkinRow& skin,
                                                std::string_view suffix) const {
    SpritePtr uncached;
    const auto id = static_cast<std::size_t>(skin.id);
    // Ids 0 to 127 have a slot. Others, including negative ones, which the cast makes huge, use
    // the local and are looked up at every call.
    SpritePtr& sprite = id < cache.size() ? cache[id] : uncached;
    if (!sprite) sprite = LoadSprite(BaseNameOf(skin).append(suffix));
    return sprite;
}

SpritePtr StreamingAssetManager::LoadItemIcon(const ItemRow& itemParam) const {
    return LoadItemIcon(itemParam.dataName);
}

// An unknown index gives null without an error line, unlike a row whose icon is missing from the
// atlas.
SpritePtr StreamingAssetManager::LoadSkillPanelIcon(int iconIndex) const {
    const SkillPanelRow* row = LocalDBAccesser::GetInstance()->GetSkillPanelParam(iconIndex);
    return row != nullptr ? LoadSprite(row->IconName) : nullptr;
}

// Each stand image has a package of its own, and the picture in it bears the package's name with
// ".png" added.
void StreamingAssetManager::LoadSpriteStand(const UnitSkinRow& skinData, Callback<SpritePtr> callback) {
    Log::Info("{}", BaseNameOf(skinData));
    const std::string name = BaseNameOf(skinData) + "_standimage";
    AssetBundleData* bundle = Find(standChacheList, name);
    if (bundle == nullptr) {
        // The manifest does not list it, but an earlier version may have left it in the cache.
        bundle = standChacheList.emplace_back(std::make_unique<AssetBundleData>(name)).get();
        bundle->OpenCached();
    }
    // A package that could not be opened is logged here, but the request still goes to it along
    // with the callback.
    if (!bundle->IsReady()) Log::Error("{}", name);
    bundle->LoadAsset<Sprite>(name + ".png", std::move(callback));
}

void StreamingAssetManager::LoadBackGround(BackGroundType type, Callback<SpritePtr> callback) {
    static constexpr std::array kPictures{"title",           "home",     "hexgrid",
                                          "questbackground", "mecha_bg", "gacha_bg"};
    // The enum's value is the index, so the table must keep the order of BackGroundType: value 2
    // is "hexgrid". A value past the end gives null, with an error line unless it is None.
    const auto index = static_cast<std::size_t>(type);
    if (index < kPictures.size()) return LoadOtherSprite(kPictures[index], std::move(callback));
    if (type != BackGroundType::None) Log::Error("{}", EnumName(type));
    callback(nullptr);
}

// Like fonts and prefabs, this answers null with no error line when the slot has no open package.
void StreamingAssetManager::LoadOtherSprite(const std::string& spriteName, Callback<SpritePtr> callback) {
    LoadFrom<Sprite>(AssetBundleType::othersprite, spriteName, std::move(callback));
}

void StreamingAssetManager::LoadFont(const std::string& element, Callback<FontPtr> callback) {
    LoadFrom<Font>(AssetBundleType::font, element, std::move(callback));
}

void StreamingAssetManager::LoadPrefab(const std::string& element, Callback<TemplatePtr> callback) {
    LoadFrom<Template>(AssetBundleType::prefabs, element, std::move(callback));
}

void StreamingAssetManager::LoadBGM(const std::string& name, Callback<AudioClipPtr> callback) {
    Run(LoadClipCor(AssetBundleType::bgm, name, std::move(callback)));
}

void StreamingAssetManager::LoadSE(const std::string& name, Callback<AudioClipPtr> callback) {
    Run(LoadClipCor(AssetBundleType::se, name, std::move(callback)));
}

// The name and callback are taken by value because the coroutine may outlive the caller's own. A
// missing clip is logged and still answered, with null.
Task StreamingAssetManager::LoadClipCor(AssetBundleType slot, std::string name,
                                        Callback<AudioClipPtr> callback) {
    Answer<AudioClipPtr> answer;
    LoadFrom<AudioClip>(slot, name, answer);
    const AudioClipPtr clip = co_await answer;
    if (!clip) Log::Error("{}", name);
    callback(clip);
}

// An empty text is a result like any other; none means that the slot is closed or the asset is
// missing.
TaskOf<std::optional<std::string>> StreamingAssetManager::LoadText(std::string name) {
    Answer<std::shared_ptr<const TextAsset>> answer;
    LoadFrom<TextAsset>(AssetBundleType::text, name, answer);
    const std::shared_ptr<const TextAsset> asset = co_await answer;
    if (!asset) co_return std::nullopt;
    co_return asset->Text();
}

void StreamingAssetManager::LoadTalkText(const std::string& charaDataName, Callback<TalkLines> callback) {
    Run(LoadTalkTextCor(charaDataName + "_talk.txt", std::move(callback)));
}

Task StreamingAssetManager::LoadTalkTextCor(std::string name, Callback<TalkLines> callback) {
    const std::optional<std::string> text = co_await LoadText(name);
    if (!text) co_return;
    TalkLines lines;
    for (const std::string& line : Split(*text, '\n')) {
        const std::vector<std::string> fields = Split(line, ',');
        // "home,Hello" adds "Hello" to the list for "home". A line that does not split into
        // exactly two fields is skipped, so a spoken line cannot contain a comma.
        if (fields.size() == 2) lines[fields[0]].push_back(fields[1]);
    }
    callback(std::move(lines));
}

}  // namespace hexfront
