/*
 * Rasterises glyphs on first use and packs them into texture pages, from which later requests are
 * answered. `Find` looks up a key of font, glyph, size and spread; on a miss, `Store` reserves a
 * place on a page and copies the coverage there. Each use stamps the page with the number of the
 * picture, and pages are dropped by that stamp. `BeginPicture` must therefore come before the
 * lookups of each picture.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace hexfront {

namespace {

/// Clear pixels around each glyph, so that filtering neither cuts its edge nor reaches its neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr float kSpreadSteps = 4;
// 60 times 4 steps is at most 240, which fits the 8 bits that the key in `Find` has for it.
constexpr float kMaxSpread = 60;
/// White, so that filtering does not darken the edges.
constexpr Color32 kNoInk{255, 255, 255, 0};

}  // namespace

std::optional<Vec2i> GlyphAtlas::Page::Reserve(Vec2i size) {
    // Rounding up lets glyphs of similar height share a shelf: heights of 17 to 24 all go on one
    // of 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return each.height == height && each.usedWidth + size.x <= kPageSize;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > kPageSize) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    shelf->usedWidth += size.x;
    return Vec2i(shelf->usedWidth - size.x, shelf->top);
}

void GlyphAtlas::BeginPicture() {
    // The counter has not moved yet, so pages used by the picture just finished survive, even
    // beyond the budget.
    while (m_pages.size() > kPageBudget && DropPageOlderThan(m_picture)) {
    }
    ++m_picture;
}

const GlyphAtlas::Picture& GlyphAtlas::Find(const Font& font, std::uint32_t glyph, int pixelSize,
                                            float spread) {
    const auto steps =
        static_cast<std::uint64_t>(std::lround(std::clamp(spread, 0.F, kMaxSpread) * kSpreadSteps));
    // The pixel size must stay below 4096 and the glyph below 2^20, or the fields would overlap
    // and glyphs be mixed up.
    const std::uint64_t key = std::uint64_t{font.Id()} << 40 | std::uint64_t{glyph} << 20 |
                              static_cast<std::uint64_t>(pixelSize) << 8 | steps;
    auto known = m_entries.find(key);
    if (known == m_entries.end()) {
        // The rounded spread is used, so the result does not depend on which request came first:
        // 1.1 and 1.0 both give 4 steps and a spread of 1.
        const Entry entry = Store(
            font.Rasterise(glyph, static_cast<float>(pixelSize), static_cast<float>(steps) / kSpreadSteps));
        known = m_entries.emplace(key, entry).first;
    }
    if (Page* page = known->second.page) page->lastUse = m_picture;
    return known->second.picture;
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap) {
    const Vec2i size = bitmap.size + 2 * kMargin;
    // The empty entry is kept as well, so such a glyph is not rasterised again at each use.
    if (bitmap.coverage.empty() || size.x > kPageSize || size.y > kPageSize) return {};

    std::optional<Vec2i> place;
    // The test itself reserves the place. The search stops at the first success, so only one page
    // is charged.
    const auto roomy =
        std::ranges::find_if(m_pages, [&](Page& each) { return (place = each.Reserve(size)).has_value(); });
    Page& page = place ? *roomy : EmptyPage();
    if (!place) place = page.Reserve(size);

    const std::span<Color32> pixels = page.texture->EditPixels();
    auto coverage = bitmap.coverage.begin();
    for (int y = 0; y < bitmap.size.y; ++y) {
        const int first = (place->y + kMargin + y) * kPageSize + place->x + kMargin;
        for (Color32& pixel : pixels.subspan(first, bitmap.size.x)) pixel.a = *coverage++;
    }

    // A 8 by 12 bitmap with its top left corner at (2, 10) becomes 10 by 14 with margins, from (1,
    // -3) to (11, 11).
    const Vec2 lowerLeft(bitmap.corner.x - kMargin, bitmap.corner.y + kMargin - size.y);
    const Rect uv{Vec2(place->x, place->y + size.y) / float{kPageSize},
                  Vec2(place->x + size.x, place->y) / float{kPageSize}};
    return {{page.texture.get(), {lowerLeft, lowerLeft + Vec2(size)}, uv}, &page};
}

GlyphAtlas::Page& GlyphAtlas::EmptyPage() {
    if (m_pages.size() >= kPageBudget) DropPageOlderThan(m_picture);
    return m_pages.emplace_back(Page{std::make_shared<Texture>(Vec2i(kPageSize), kNoInk)});
}

bool GlyphAtlas::DropPageOlderThan(std::uint64_t picture) {
    const auto stalest = std::ranges::min_element(m_pages, {}, &Page::lastUse);
    if (stalest->lastUse >= picture) return false;
    // Entries point at their page and must go with it. Other entries stay valid, since a list does
    // not move its remaining pages.
    std::erase_if(m_entries, [&stalest](const auto& entry) { return entry.second.page == &*stalest; });
    m_pages.erase(stalest);
    return true;
}

}  // namespace hexfront
