/*
 * Finds sprites by name and works out where each lies on its texture. A lookup tries the picture's
 * own ".sprite" index first and then each atlas in the archive's order, so the first match wins.
 * Both kinds of index go through SpriteAtlas::Load, which builds one texture per page and shares
 * it among that page's sprites.
 */
#include "engine/assets/Sprite.h"

namespace hexfront {

void SpriteFrame::Describe(Fields<SpriteFrame>& fields) {
    fields.Add("page", &SpriteFrame::page)
        .Add("pixels", &SpriteFrame::pixels)
        .Add("size", &SpriteFrame::size)
        .Add("covered", &SpriteFrame::covered)
        .Add("pivot", &SpriteFrame::pivot)
        .Add("border", &SpriteFrame::border)
        .Add("pixelsPerUnit", &SpriteFrame::pixelsPerUnit)
        .Add("shapes", &SpriteFrame::shapes, Stored::UnlessEmpty);
}

SpritePtr Sprite::Load(Package& package, std::string_view name) {
    constexpr std::string_view kPng = ".png";
    // Going back through the package keeps one object for both spellings: "hero.png" loads "hero",
    // and the same pointer is then remembered under each name.
    if (name.ends_with(kPng)) return package.Load<Sprite>(name.substr(0, name.size() - kPng.size()));

    // This calls the loader directly, so the package does not remember the one-picture atlas. The
    // sprite holds its own reference to the texture and outlives it.
    if (const SpriteAtlasPtr picture = SpriteAtlas::Load(package, std::string(name) + ".sprite")) {
        return picture->GetSprite(name);
    }
    for (const std::string& entry : package.GetArchive()->Entries()) {
        if (!entry.ends_with(".spriteatlas")) continue;
        // A loaded atlas is remembered, so later searches do not parse it again.
        const SpriteAtlasPtr atlas = package.Load<SpriteAtlas>(entry);
        if (SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr) return sprite;
    }
    return nullptr;
}

Sprite::Sprite(std::string name, TexturePtr texture, SpriteFrame frame)
    : Asset(std::move(name)), m_texture(std::move(texture)), m_frame(std::move(frame)) {
    const auto& [left, bottom, right, top] = m_frame.covered;
    m_covered = {{left, bottom}, {right, top}};

    // A texture's rows run down and a sprite's y runs up.
    const Vec2 textureSize(m_texture->Size());
    const Vec2 corner(m_frame.pixels[0], m_frame.pixels[1]);
    const Vec2 extent(m_frame.pixels[2], m_frame.pixels[3]);
    // The negative height turns y over. Pixels {10, 20, 30, 40} on a 100 by 200 texture, covering
    // the whole sprite, give scale (0.3, -0.2) and origin (0.1, 0.3), so the upper right (1, 1)
    // maps to (0.4, 0.1).
    m_uvScale = Vec2(extent.x, -extent.y) / textureSize / m_covered.Size();
    // Taking off the covered minimum makes that corner, not the sprite's own, land on the lower
    // left pixel.
    m_uvOrigin = (corner + Vec2(0, extent.y)) / textureSize - m_uvScale * m_covered.min;
}

SpriteAtlasPtr SpriteAtlas::Load(Package& package, std::string_view name) {
    std::optional<AtlasIndex> index = ReadRecord<AtlasIndex>(package, std::string(name));
    if (!index) return nullptr;

    std::vector<TexturePtr> pages;
    for (const AtlasIndex::Page& page : index->pages) {
        pages.push_back(std::make_shared<Texture>(page.size, package.GetArchive(), page.entry));
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::string(name));
    for (auto& [spriteName, frame] : index->sprites) {
        // A negative page turns into a huge unsigned number, so the one comparison rejects both
        // ends. One bad sprite fails the whole atlas.
        const auto page = static_cast<std::size_t>(frame.page);
        if (page >= pages.size()) return nullptr;
        atlas->m_sprites.emplace(spriteName,
                                 std::make_shared<Sprite>(spriteName, pages[page], std::move(frame)));
    }
    return atlas;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto entry = m_sprites.find(name);
    return entry != m_sprites.end() ? entry->second : nullptr;
}

}  // namespace hexfront
