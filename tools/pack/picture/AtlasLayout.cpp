/*
 * Packs tiles into as few and as small pages as a simple greedy search finds. LayOutAtlas takes
 * group after group, tries to fit each into an existing page, and opens new pages for what does
 * not fit. Fill does the placing with a Skyline, and Tighten narrows the finished pages.
 */
#include "pack/picture/AtlasLayout.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace hexfront::pack {
namespace {

/// The lower edge of what a page holds so far, as steps from left to right.
class Skyline {
public:
    explicit Skyline(int width) : m_width(width) {}

    /// Takes the highest place that has room; none when the page is full.
    std::optional<Vec2i> Claim(Vec2i size) {
        Vec2i best(0, std::numeric_limits<int>::max());
        for (auto step = m_steps.begin(); step != m_steps.end() && step->first + size.x <= m_width; ++step) {
            int y = 0;
            // A tile rests on the lowest edge of all the steps it spans, and any hollow beneath it
            // is lost.
            for (auto under = step; under != m_steps.end() && under->first < step->first + size.x; ++under) {
                y = std::max(y, under->second);
            }
            if (y < best.y) best = {step->first, y};
        }
        // Also catches a tile too wide for every step, for which best.y is still the largest int.
        if (best.y > kPageSide - size.y) return std::nullopt;

        const int right = best.x + size.x;
        const auto beyond = m_steps.upper_bound(right);
        // Read before the erase, which may remove this step. After a 100 by 50 tile on an empty
        // page the steps are 0 at y 50 and 100 at y 0.
        const int yAtRight = std::prev(beyond)->second;
        m_steps.erase(m_steps.find(best.x), beyond);
        m_steps[best.x] = best.y + size.y;
        m_steps[right] = yAtRight;
        return best;
    }

private:
    int m_width;
    /// From each step's left end to its y.
    std::map<int, int> m_steps{{0, 0}};
};

struct Attempt {
    PageLayout page;
    std::vector<Tile> leftOver;
};

Attempt Fill(std::vector<Tile> tiles, int width) {
    // Large tiles go first, while there is room; the index settles ties, so equal sizes keep a
    // fixed order.
    std::ranges::sort(tiles, {},
                      [](const Tile& tile) { return std::tuple(-tile.size.y, -tile.size.x, tile.index); });
    Attempt attempt;
    Skyline skyline(width);
    for (Tile& tile : tiles) {
        const std::optional<Vec2i> corner = skyline.Claim(tile.size);
        if (corner) {
            tile.corner = *corner;
            attempt.page.size = glm::max(attempt.page.size, tile.corner + tile.size);
        }
        (corner ? attempt.page.tiles : attempt.leftOver).push_back(std::move(tile));
    }
    return attempt;
}

// Lays out the page's old tiles and the new ones afresh. The page is replaced only if all of them
// fit.
bool TryToJoin(PageLayout& page, std::vector<Tile> tiles) {
    tiles.insert(tiles.end(), page.tiles.begin(), page.tiles.end());
    Attempt attempt = Fill(std::move(tiles), kPageSide);
    if (attempt.leftOver.empty()) page = std::move(attempt.page);
    return attempt.leftOver.empty();
}

/// Looks for the width at which the page takes the least memory.
void Tighten(PageLayout& page) {
    constexpr int kWidthStep = 32;
    const auto area = [](const PageLayout& each) { return each.size.x * each.size.y; };
    for (int width = kPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        Attempt attempt = Fill(page.tiles, width);
        if (!attempt.leftOver.empty()) return;
        if (area(attempt.page) < area(page)) page = std::move(attempt.page);
    }
}

}  // namespace

std::vector<PageLayout> LayOutAtlas(const std::vector<Tile>& tiles) {
    std::map<std::string, std::vector<Tile>> groups;
    for (const Tile& tile : tiles) groups[tile.group].push_back(tile);

    std::vector<PageLayout> pages;
    for (auto& group : groups) {
        std::vector<Tile>& waiting = group.second;
        const auto takesAll = [&waiting](PageLayout& page) { return TryToJoin(page, waiting); };
        // takesAll changes the page that accepts the group, and none_of stops there, which ends
        // the loop.
        while (!waiting.empty() && std::ranges::none_of(pages, takesAll)) {
            // Each pass places at least one tile, because none is larger than an empty page. The
            // loop depends on that to end.
            Attempt attempt = Fill(waiting, kPageSide);
            pages.push_back(std::move(attempt.page));
            waiting = std::move(attempt.leftOver);
        }
    }
    for (PageLayout& page : pages) Tighten(page);
    return pages;
}

}  // namespace hexfront::pack
