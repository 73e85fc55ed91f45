#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"

namespace hexfront {

/// What the packer records of a sprite. Sizes are in canvas units, whatever the texture's resolution.
struct SpriteFrame {
    static void Describe(Fields<SpriteFrame>& fields);

    /// The index of its texture among the atlas's pages.
    int page = 0;
    /// Its pixels there: left, top, width, height.
    std::array<int, 4> pixels{};
    Vec2 size{0};
    /// The part of `size` that those pixels cover, since transparent margins are trimmed: left, bottom, right
    /// and top, as fractions. Sliced and tiled sprites are never trimmed.
    std::array<float, 4> covered{0, 0, 1, 1};
    Vec2 pivot{0.5F};
    /// The edges that slicing keeps unstretched: left, bottom, right, top.
    std::array<float, 4> border{};
    float pixelsPerUnit = 100;
    /// Touch polygons, in world units from the sprite's centre.
    std::vector<std::vector<Vec2>> shapes;
};

/// The JSON of an atlas ("NAME.spriteatlas") and of a picture on its own ("NAME.sprite", with the one sprite
/// NAME).
struct AtlasIndex {
    struct Page {
        static void Describe(Fields<Page>& fields) {
            fields.Add("entry", &Page::entry).Add("size", &Page::size);
        }

        std::string entry;
        Vec2i size{0};
    };

    static void Describe(Fields<AtlasIndex>& fields) {
        fields.Add("pages", &AtlasIndex::pages).Add("sprites", &AtlasIndex::sprites);
    }

    std::vector<Page> pages;
    std::map<std::string, SpriteFrame> sprites;
};

/// A named part of a texture.
class Sprite : public Asset {
public:
    /// A picture of the package, asked for with or without ".png", or else a sprite of one of its atlases.
    static std::shared_ptr<const Sprite> Load(Package& package, std::string_view name);

    Sprite(std::string name, TexturePtr texture, SpriteFrame frame);

    const Texture& GetTexture() const { return *m_texture; }
    Vec2 Size() const { return m_frame.size; }
    Vec2 Pivot() const { return m_frame.pivot; }
    float PixelsPerUnit() const { return m_frame.pixelsPerUnit; }
    const std::array<float, 4>& Border() const { return m_frame.border; }
    const std::vector<std::vector<Vec2>>& Shapes() const { return m_frame.shapes; }

    /// The fractions of the sprite that have pixels.
    const Rect& Covered() const { return m_covered; }
    /// The texture coordinates of a point within `Covered`, given in fractions from the sprite's lower left.
    Vec2 UvAt(Vec2 fraction) const { return m_uvOrigin + m_uvScale * fraction; }

private:
    TexturePtr m_texture;
    SpriteFrame m_frame;
    Rect m_covered;
    Vec2 m_uvOrigin{0};
    Vec2 m_uvScale{0};
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Sprites that share a few textures. It is asked for by its whole name, as in "UI.spriteatlas".
class SpriteAtlas : public Asset {
public:
    static std::shared_ptr<const SpriteAtlas> Load(Package& package, std::string_view name);

    using Asset::Asset;

    /// The same object every time; null when the atlas has no such sprite.
    SpritePtr GetSprite(std::string_view name) const;
    const std::map<std::string, SpritePtr, std::less<>>& Sprites() const { return m_sprites; }

private:
    std::map<std::string, SpritePtr, std::less<>> m_sprites;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace hexfront
