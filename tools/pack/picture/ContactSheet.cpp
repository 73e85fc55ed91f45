/*
 * Draws all matching drawings onto one picture. WriteContactSheet collects and filters them, lets
 * Grid work out the places, and renders a Backdrop of cells and labels as a drawing of its own.
 * The sprites are then rendered in parallel and blended over it. The backdrop has to be finished
 * first, since BlendOnto mixes into the pixels already there.
 */
#include "pack/picture/ContactSheet.h"

#include <cmath>

#include <fmt/core.h>
#include <fnmatch.h>

#include "pack/Files.h"
#include "pack/Parallel.h"
#include "pack/picture/Drawings.h"
#include "pack/picture/Outline.h"
#include "pack/picture/Rasterizer.h"

namespace hexfront::pack {
namespace {

constexpr int kSmallestCell = 16;
constexpr int kLargestCell = 2048;
constexpr int kLongestSide = 16'000;
constexpr int kGap = 8;
constexpr int kLabelHeight = 18;

/// Cells in rows, on a sheet that is about as wide as a screen's shape.
class Grid {
public:
    // The count must not be zero, as the rows are found by dividing by the columns. Ten cells give
    // 4 columns, the root of 16, and 3 rows.
    Grid(std::size_t count, int cell) : m_pitch(cell + kGap, cell + kLabelHeight + kGap) {
        constexpr double kAspect = 1.6;
        const auto cells = static_cast<int>(count);
        m_columns = std::min(cells, static_cast<int>(std::ceil(std::sqrt(cells * kAspect))));
        m_rows = (cells + m_columns - 1) / m_columns;
    }

    // Each pitch includes one gap, and the extra one closes the far edge. With 4 by 3 cells of 160
    // pixels the sheet is 680 by 566.
    Vec2i Size() const { return Vec2i(m_columns, m_rows) * m_pitch + kGap; }
    Vec2i Corner(std::size_t index) const {
        const auto cell = static_cast<int>(index);
        return Vec2i(cell % m_columns, cell / m_columns) * m_pitch + kGap;
    }

private:
    Vec2i m_pitch;
    int m_columns = 0;
    int m_rows = 0;
};

bool Matches(const Drawing& drawing, const std::string& patterns) {
    return std::ranges::any_of(Split(patterns, ','), [&drawing](const std::string& pattern) {
        const auto fits = [&pattern](const std::string& text) {
            return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
        };
        return fits(drawing.name) || (drawing.origin.file && fits(*drawing.origin.file));
    });
}

/// The cells are a middle tone, on which both dark outlines and white sprites show.
Drawing Backdrop(const std::vector<Drawing>& drawings, const Grid& grid, int cell) {
    constexpr double kLargestType = 13;
    constexpr double kLetterWidth = 0.62;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="BIZ UDPGothic" )"
        R"(text-anchor="middle"><rect width="100%" height="100%" fill="#1d2b4a"/>)",
        grid.Size().x, grid.Size().y);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const std::string& name = drawings[i].name;
        // Long names are set smaller to stay within their cell: at 160 pixels, 30 letters get a
        // size of about 8.6, while 10 letters stay at 13.
        const double type = std::min(kLargestType, cell / (kLetterWidth * static_cast<double>(name.size())));
        const Vec2i corner = grid.Corner(i);
        svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" fill="#8b97ad"/>)", corner.x,
                           corner.y, cell);
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="#f7edd5">{}</text>)",
                           corner.x + cell / 2, corner.y + cell + kLargestType + 1, type, EscapeXml(name));
    }
    return {.name = "the sheet", .svg = svg + "</svg>"};
}

void BlendOnto(Bitmap& sheet, const Bitmap& sprite, Vec2i corner) {
    for (int y = 0; y < sprite.Size().y; ++y) {
        for (int x = 0; x < sprite.Size().x; ++x) {
            const Color32 over = sprite.At(x, y);
            Color32& under = sheet.At(corner.x + x, corner.y + y);
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
                // White at alpha 128 over a value of 100 gives 177. The sheet's own alpha is left
                // as it was.
                under.*channel = static_cast<std::uint8_t>(
                    (over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
            }
        }
    }
}

std::optional<Bitmap> RenderToFit(const Drawing& drawing, const std::string& palette, int cell,
                                  Problems& problems) {
    const std::optional<SpriteSettings> settings = ReadSettings(drawing, problems);
    if (!settings) return std::nullopt;
    const Vec2 size = settings->frame.size;
    // The longer side becomes the cell's: a frame of 300 by 100 in a cell of 160 is drawn at 160
    // by 53.
    const Vec2i pixels(glm::round(size * static_cast<float>(cell) / std::max(size.x, size.y)));
    // A very thin frame can round to zero pixels, so each side gets at least one.
    return Rasterize(drawing, palette, size, glm::max(pixels, Vec2i(1)), problems);
}

}  // namespace

Problems WriteContactSheet(const std::filesystem::path& content, const std::filesystem::path& file,
                           const SheetOptions& options) {
    const int cell = options.cell;
    if (cell < kSmallestCell || cell > kLargestCell) {
        return {{.reason = fmt::format("a cell is {} to {} pixels", kSmallestCell, kLargestCell)}};
    }
    Problems problems;
    // Runs over the whole content before the filter, so problems of drawings that do not match are
    // reported too.
    Drawings drawings = CollectDrawings(content, problems);
    std::erase_if(drawings.all, [&](const Drawing& each) { return !Matches(each, options.patterns); });
    // Besides telling the user, this keeps an empty count from Grid.
    if (drawings.all.empty()) {
        problems.push_back({.reason = fmt::format("no drawing matches \"{}\"", options.patterns)});
        return problems;
    }

    const Grid grid(drawings.all.size(), cell);
    // Tested before rendering, so that no memory is spent on a sheet of that size.
    if (std::max(grid.Size().x, grid.Size().y) > kLongestSide)
        return {{.reason = "the sheet would be too large"}};
    std::optional<Bitmap> sheet =
        Rasterize(Backdrop(drawings.all, grid, cell), "", grid.Size(), grid.Size(), problems);
    if (!sheet) return problems;
    RunInParallel("drawings", drawings.all.size(), problems, [&](std::size_t i, Problems& found) {
        const std::optional<Bitmap> sprite = RenderToFit(drawings.all[i], drawings.palette, cell, found);
        // Sprites are centred in their cells and no larger than them. Since cells do not overlap,
        // the parallel jobs write to separate pixels of the shared sheet and need no lock. A
        // drawing that fails leaves its cell empty.
        if (sprite) BlendOnto(*sheet, *sprite, grid.Corner(i) + (cell - sprite->Size()) / 2);
    });
    // Reached even when some drawings failed; the problems then go back along with the written
    // sheet.
    ReplaceFile(std::filesystem::absolute(file), sheet->ToPng());
    return problems;
}

}  // namespace hexfront::pack
