#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/Font.h"

namespace hexfront {

/// The glyphs that were drawn lately, on a few pages of texture. When those are full, the page that has gone
/// unused the longest is wiped. A page that the present picture uses never is: a picture that needs more than
/// the budget borrows pages, which are given back once they fall out of use.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr std::size_t kPageBudget = 4;
    /// Larger glyphs are magnified from this size.
    static constexpr int kMaxPixelSize = 256;

    struct Picture {
        /// Null for a glyph without ink.
        const Texture* texture = nullptr;
        /// In pixels from the pen, with y up.
        Rect pixels;
        /// The texture coordinates of those two corners.
        Rect uv;
    };

    /// Whatever was found for the previous picture may be gone from here on.
    void BeginPicture();

    /// `spread` grows the glyph by that many pixels, for an outline.
    const Picture& Find(const Font& font, std::uint32_t glyph, int pixelSize, float spread);

    std::size_t PageCount() const { return m_pages.size(); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Page {
        std::optional<Vec2i> Reserve(Vec2i size);

        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        std::uint64_t lastUse = 0;
    };

    struct Entry {
        Picture picture;
        Page* page = nullptr;
    };

    Entry Store(const Font::Bitmap& bitmap);
    Page& EmptyPage();
    /// Drops the page that has gone unused the longest, unless that was used in `picture` or later.
    bool DropPageOlderThan(std::uint64_t picture);

    std::list<Page> m_pages;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_picture = 0;
};

}  // namespace hexfront
