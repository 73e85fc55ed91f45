/*
 * Renders the drawings in parallel, then sorts the finished sprites into atlases or gives them a
 * texture of their own, and puts images and JSON indexes into the content's bundles. PicturePacker
 * holds the state that the steps share, by the index of the drawing. Rendering must be complete
 * before routing, which needs the sizes in pixels, and routing before the atlases, which are laid
 * out from the tiles it collects. Sprites and painted pages both go through the cache. A drawing
 * that fails leaves a problem and an empty slot, and the others go on.
 */
#include "pack/picture/Pictures.h"

#include <fmt/core.h>

#include "engine/data/Json.h"
#include "pack/Parallel.h"
#include "pack/picture/AtlasLayout.h"
#include "pack/picture/Rasterizer.h"

namespace hexfront::pack {
namespace {

using Place = Drawing::Place;

/// Filtering reaches one pixel beyond a sprite's edge, and must not find a neighbour there.
constexpr int kExtrusion = 1;
/// A built-in picture with more pixels has a texture of its own, which the game can drop when it is not
/// shown.
constexpr int kMostPixelsInBuiltInAtlas = 512 * 512;

/// A sprite is cached as a line of JSON followed by its PNG.
std::optional<RenderedSprite> RenderThroughCache(const Drawing& drawing, const std::string& palette,
                                                 const std::string& key, const Cache& cache,
                                                 Problems& problems) {
    const std::optional<std::string> entry = cache.FindOrMake(key, [&] {
        const std::optional<RenderedSprite> sprite = RenderSprite(drawing, palette, problems);
        return sprite ? std::optional(ToJson(sprite->frame) + '\n' + sprite->png) : std::nullopt;
    });
    if (!entry) return std::nullopt;
    // The PNG has line feeds of its own, the first of them in its signature, so the split is at
    // the first one in the entry. The JSON must stay on one line for this to hold.
    const std::size_t lineEnd = entry->find('\n');
    return RenderedSprite{FromJson<SpriteFrame>(entry->substr(0, lineEnd)).value(),
                          entry->substr(lineEnd + 1)};
}

// Serves one call of Pack. It keeps references to what it was given, so all of that must outlive
// it.
class PicturePacker {
public:
    PicturePacker(const Drawings& drawings, const Cache& cache, Content& content, Problems& problems)
        : m_drawings(drawings), m_cache(cache), m_content(content), m_problems(problems) {}

    void Pack() {
        RenderAll();
        for (std::size_t i = 0; i < m_sprites.size(); ++i) {
            // The name is recorded even when the drawing could not be rendered, whereas routing
            // needs a sprite.
            m_content.sprites.emplace(m_drawings.all[i].place, m_drawings.all[i].name);
            if (m_sprites[i]) Route(i);
        }
        PutAtlas("UI", Place::UiAtlas, m_content.packages[package::kAtlas]);
        PutAtlas("CharaAnim", Place::AnimAtlas, m_content.packages[package::kAtlas]);
        PutAtlas("BuiltIn", Place::BuiltIn, m_content.builtIn);
    }

private:
    void RenderAll() {
        // Both vectors get their full size before the tasks start. Each task then writes to its
        // own index alone, and no lock is needed.
        m_keys.resize(m_drawings.all.size());
        m_sprites.resize(m_drawings.all.size());
        RunInParallel("drawings", m_sprites.size(), m_problems, [this](std::size_t i, Problems& problems) {
            // The palette is part of the key because it changes the rendered colours: a new style
            // sheet must not find sprites made with the old one.
            m_keys[i] = Cache::PictureKey(m_drawings.palette + m_drawings.all[i].svg);
            m_sprites[i] =
                RenderThroughCache(m_drawings.all[i], m_drawings.palette, m_keys[i], m_cache, problems);
        });
    }

    // The order of the cases matters. Pictures and stands leave first and may be larger than a
    // page; a built-in that is too large goes alone; what then remains must fit on a page or is a
    // problem.
    void Route(std::size_t index) {
        const Drawing& drawing = m_drawings.all[index];
        const Vec2i pixels = m_sprites[index]->Pixels();
        // The border lies on both sides, so a sprite of 100 by 50 pixels takes up 102 by 52.
        const Vec2i room = pixels + 2 * kExtrusion;
        const bool fitsOnPage = std::max(room.x, room.y) <= kPageSide;

        if (drawing.place == Place::Picture) return PutAlone(index, m_content.packages[package::kPictures]);
        if (drawing.place == Place::Stand) return PutAlone(index, m_content.packages[drawing.name]);
        // The limit itself still goes into the atlas: 512 by 512 is shared, 513 by 512 is alone.
        if (drawing.place == Place::BuiltIn &&
            (!fitsOnPage || pixels.x * pixels.y > kMostPixelsInBuiltInAtlas)) {
            return PutAlone(index, m_content.builtIn);
        }
        if (!fitsOnPage)
            return m_problems.push_back({drawing.origin, drawing.name + ": too large for an atlas"});

        // The folder goes with the tile to the layout. It is empty for a drawing that comes from
        // no file.
        const std::filesystem::path source = drawing.origin.file ? *drawing.origin.file : "";
        m_tiles[drawing.place].push_back({index, source.parent_path().string(), room});
    }

    // Writes an index of one page and one sprite, in the same form as an atlas. The frame needs no
    // change, as its pixels already start at 0, 0.
    void PutAlone(std::size_t index, Bundle& bundle) {
        const std::string& name = m_drawings.all[index].name;
        const RenderedSprite& sprite = *m_sprites[index];
        bundle.Put(name + ".png", sprite.png);
        bundle.Put(name + ".sprite",
                   ToJson(AtlasIndex{{{name + ".png", sprite.Pixels()}}, {{name, sprite.frame}}}));
    }

    void PutAtlas(const std::string& name, Place place, Bundle& bundle) {
        // A place that received no tiles gets an empty list here. The index is put into the bundle
        // in that case too.
        const std::vector<PageLayout> pages = LayOutAtlas(m_tiles[place]);
        std::vector<std::string> pngs(pages.size());
        RunInParallel(name + " atlas", pages.size(), m_problems, [&](std::size_t i, Problems& /*problems*/) {
            pngs[i] = *m_cache.FindOrMake(KeyOf(pages[i]), [&] { return PaintPage(pages[i]); });
        });

        AtlasIndex index;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            index.pages.push_back({fmt::format("{}.page{}.png", name, i), pages[i].size});
            bundle.Put(index.pages.back().entry, std::move(pngs[i]));
            for (const Tile& tile : pages[i].tiles) {
                // The frame is copied into the index and altered there, so the one in m_sprites
                // stays as it was rendered.
                SpriteFrame& frame = index.sprites[m_drawings.all[tile.index].name] =
                    m_sprites[tile.index]->frame;
                frame.page = static_cast<int>(i);
                // The tile's corner is that of the room with its border. For a corner at 10, 20
                // the sprite itself begins at 11, 21; its width and height stay as they are.
                frame.pixels[0] = tile.corner.x + kExtrusion;
                frame.pixels[1] = tile.corner.y + kExtrusion;
            }
        }
        bundle.Put(name + ".spriteatlas", ToJson(index));
    }

    std::string KeyOf(const PageLayout& page) const {
        std::string listing;
        for (const Tile& tile : page.tiles) {
            // The sprite's key stands for its content, so the page is painted anew when a sprite
            // on it changes or moves.
            listing += fmt::format("{} {} {}\n", m_keys[tile.index], tile.corner.x, tile.corner.y);
        }
        return Cache::PictureKey(listing);
    }

    std::string PaintPage(const PageLayout& page) const {
        Bitmap bitmap(page.size);
        for (const Tile& tile : page.tiles) {
            bitmap.Paste(Bitmap::FromPng(m_sprites[tile.index]->png), tile.corner + kExtrusion, kExtrusion);
        }
        return bitmap.ToPng();
    }

    const Drawings& m_drawings;
    const Cache& m_cache;
    Content& m_content;
    Problems& m_problems;

    /// Both go by the index of the drawing.
    std::vector<std::string> m_keys;
    // Empty where the drawing could not be rendered. Route is not called for those and no tile
    // refers to them, so the later steps dereference without a check.
    std::vector<std::optional<RenderedSprite>> m_sprites;
    std::map<Place, std::vector<Tile>> m_tiles;
};

}  // namespace

void PackPictures(const Drawings& drawings, const Cache& cache, Content& content, Problems& problems) {
    PicturePacker(drawings, cache, content, problems).Pack();
}

}  // namespace hexfront::pack
