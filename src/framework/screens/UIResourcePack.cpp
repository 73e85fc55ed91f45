/*
 * Fetches a pack's sprites and fonts by name and hands them to widgets by index. LoadCor gathers
 * both lists first, then makes the assignments one after another, and sets m_isReady last, which
 * the screen loader waits for.
 */
#include "framework/screens/UIResourcePack.h"

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"

namespace hexfront {
namespace {

Task AssignSpriteCor(PackData data, SpritePtr sprite) {
    // The path is a fallback: an index that yields a sprite wins, and with neither the image is
    // left as it is.
    if (!sprite && !data.path.empty()) {
        Log::Info("{}", data.path);
        Answer<SpritePtr> answer;
        StreamingAssetManager::GetInstance()->LoadOtherSprite(data.path, answer);
        sprite = co_await answer;
    }
    // The image may have been destroyed during the wait.
    if (sprite && data.image) data.image->SetSprite(sprite);
}

}  // namespace

void PackData::Describe(Fields<PackData>& fields) {
    fields.Add("image", &PackData::image)
        .MayBeEmpty()
        .Add("text", &PackData::text)
        .MayBeEmpty()
        .Add("index", &PackData::index)
        .Add("path", &PackData::path);
}

void UIResourcePack::Describe(Fields<UIResourcePack>& fields) {
    fields.Add("list", &UIResourcePack::list)
        .Add("fontList", &UIResourcePack::fontList)
        .Add("spriteList", &UIResourcePack::spriteList)
        .Add("isStartLoad", &UIResourcePack::m_isStartLoad);
}

void UIResourcePack::Start() {
    if (m_isStartLoad) Run(LoadCor());
}

Task UIResourcePack::LoadCor(Ref<UIResourcePack> pack) {
    if (!pack) co_return;
    const Ref<StreamingAssetManager> assets = StreamingAssetManager::GetInstance();
    // Copied because the pack can be destroyed during the waits below; spriteList is read in
    // place, as its loop never waits.
    const std::vector<PackData> assignments = pack->list;
    const std::vector<std::string> fontNames = pack->fontList;

    std::vector<SpritePtr> sprites;
    for (const std::string& name : pack->spriteList) sprites.push_back(assets->LoadSprite(name));

    std::vector<FontPtr> fonts;
    for (const std::string& name : fontNames) {
        Answer<FontPtr> font;
        assets->LoadFont(name, font);
        // A null answer is stored too, so that positions keep matching the indexes in `list`.
        fonts.push_back(co_await font);
    }

    for (const PackData& data : assignments) {
        if (!pack) co_return;
        if (data.image) {
            co_await AssignSpriteCor(data, ValueAt(sprites, data.index));
        } else if (!data.text) {
            Log::Error("Error!");
        } else if (const FontPtr font = ValueAt(fonts, data.index)) {
            data.text->SetFont(font);
        }
    }
    if (pack) pack->m_isReady = true;
}

}  // namespace hexfront
