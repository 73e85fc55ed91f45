/*
 * Turns one SVG drawing into a trimmed PNG and the frame that describes it. RenderSprite leads:
 * ReadSettings checks the document and reads size, density, border and shapes from the root's
 * attributes, Rasterize draws it through librsvg and cairo, and the result is cropped, bled and
 * encoded. Drawing happens straight in the bitmap's memory in cairo's pixel format, which is
 * converted afterwards. A failure adds a problem that names the drawing and yields nullopt.
 */
#include "pack/picture/Rasterizer.h"

#include <bit>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "pack/Own.h"
#include "pack/picture/Outline.h"

namespace hexfront::pack {
namespace {

/// The longest side of a texture that every graphics card takes.
constexpr float kLongestSide = 4096;

void Fail(const Drawing& drawing, std::string_view reason, Problems& problems) {
    problems.push_back({drawing.origin, fmt::format("{}: {}", drawing.name, reason)});
}

/// The numbers between blanks and commas; none at all when one of them is no number.
std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : Split(ReplaceAll(text, ",", " "), ' ')) {
        // Two separators in a row leave an empty word between them: "1, 2" becomes "1", "" and
        // "2".
        if (word.empty()) continue;
        const std::optional<float> number = ParseFloat(word);
        // An empty list fails the count checks of both callers, so a mistyped number is refused
        // there.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

/// Takes the attributes that it knows out of the root's, so that the mistyped ones are left over.
class SettingsReader {
public:
    SettingsReader(const Drawing& drawing, Attributes attributes, Problems& problems)
        : m_drawing(drawing), m_attributes(std::move(attributes)), m_problems(problems) {}

    // The size is read first because the border is checked against it, and size and pixels per
    // unit must both be known before the shapes are converted. The search for unknown names comes
    // last, when the known ones are gone from the map.
    SpriteSettings Read() {
        SpriteSettings settings;
        SpriteFrame& frame = settings.frame;
        frame.size = {TakePositive("width", 0), TakePositive("height", 0)};
        frame.pixelsPerUnit = TakePositive("data-ppu", frame.pixelsPerUnit);
        settings.density = TakePositive("data-density", settings.density);
        const auto [pivotX, pivotY] = Take("data-pivot", std::array{frame.pivot.x, frame.pivot.y});
        frame.pivot = {pivotX, pivotY};

        // Its presence is what counts: data-tiled="false" makes the sprite tiled as well.
        const bool isTiled = m_attributes.erase("data-tiled") > 0;
        // This has to look before the next line takes the border out of the map. A border is
        // measured from the edges of the canvas, and a tile repeats at them, so neither may lose
        // its blank margins.
        settings.isTrimmed = !isTiled && !m_attributes.contains("data-border");
        frame.border = Take("data-border", frame.border);
        const auto [left, bottom, right, top] = frame.border;
        // Borders that meet are allowed: with a width of 32, left 20 and right 12 pass, while 20
        // and 13 are refused.
        if (left + right > frame.size.x || bottom + top > frame.size.y)
            Refuse("data-border: wider than the sprite");

        TakeShapes(frame);
        for (const auto& [name, value] : m_attributes) {
            // Names without this prefix are left alone, being SVG's own attributes.
            if (name.starts_with("data-")) Refuse(name + ": unknown attribute");
        }
        return settings;
    }

private:
    void Refuse(std::string_view reason) { Fail(m_drawing, reason, m_problems); }

    // The fallback also sets how many numbers are expected. A wrong count is reported and the
    // fallback returned, so that reading goes on and later mistakes are found in the same run.
    template <std::size_t kCount>
    std::array<float, kCount> Take(const char* name, std::array<float, kCount> result) {
        const auto attribute = m_attributes.extract(name);
        if (!attribute) return result;
        const std::vector<float> numbers = ParseNumbers(attribute.mapped());
        if (numbers.size() == kCount) {
            std::ranges::copy(numbers, result.begin());
        } else {
            Refuse(fmt::format("{}: expected {} numbers", name, kCount));
        }
        return result;
    }

    float TakePositive(const char* name, float fallback) {
        const auto attribute = m_attributes.extract(name);
        // Text that is no number counts as 0 and is refused below. A fallback of 0, as for width
        // and height, makes the attribute compulsory in the same way.
        const float number = attribute ? ParseFloat(attribute.mapped()).value_or(0) : fallback;
        if (number <= 0) Refuse(fmt::format("{}: expected a number above 0", name));
        return number;
    }

    void TakeShapes(SpriteFrame& frame) {
        const auto attribute = m_attributes.extract("data-shape");
        if (!attribute) return;
        // The points are written in the units of the viewBox. Without one, these are the canvas
        // units.
        const auto [left, top, width, height] =
            Take("viewBox", std::array{0.F, 0.F, frame.size.x, frame.size.y});
        const Vec2 centre(left + width / 2, top + height / 2);
        // Moves the origin to the centre and turns y upwards, hence the minus. For a viewBox of 0
        // 0 200 100, a size of 100 by 50 and 100 pixels to the unit, the scale is 0.005, -0.005,
        // and the top right corner 200, 0 becomes 0.5, 0.25.
        const Vec2 scale = frame.size / Vec2(width, -height) / frame.pixelsPerUnit;

        for (const std::string& polygon : Split(attribute.mapped(), ';')) {
            // A semicolon after the last polygon leaves an empty piece, which is no mistake.
            if (Trim(polygon).empty()) continue;
            const std::vector<float> numbers = ParseNumbers(polygon);
            if (numbers.size() % 2 != 0 || numbers.size() / 2 < 3) {
                // Polygons read before this one stay in the frame, but ReadSettings discards the
                // whole result once a problem was added.
                return Refuse("data-shape: expected polygons of three or more x,y points");
            }
            std::vector<Vec2>& shape = frame.shapes.emplace_back();
            for (std::size_t i = 0; i < numbers.size(); i += 2) {
                shape.push_back((Vec2(numbers[i], numbers[i + 1]) - centre) * scale);
            }
        }
    }

    const Drawing& m_drawing;
    Attributes m_attributes;
    Problems& m_problems;
};

const guint8* BytesOf(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
}

/// Cairo's pixels are premultiplied words, alpha first.
Color32 FromCairo(Color32 bytes) {
    const auto word = std::bit_cast<std::uint32_t>(bytes);
    const std::uint32_t alpha = word >> 24;
    // A fully transparent pixel has no colour to recover, and the division below would be by zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplication. Half of alpha is added to round to the nearest: with alpha
        // 128, a channel of 64 gives (16320 + 64) / 128 = 128. The limit guards against a channel
        // above its alpha.
        return static_cast<std::uint8_t>(std::min((((word >> shift) & 255) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// On failure the error may be filled in, and the caller then has to free it.
bool Paint(const std::string& svg, const std::string& palette, Vec2 size, Bitmap& bitmap, GError** error) {
    const auto handle = Own<&g_object_unref>(rsvg_handle_new_from_data(BytesOf(svg), svg.size(), error));
    if (!handle || rsvg_handle_set_stylesheet(handle.get(), BytesOf(palette), palette.size(), error) == 0) {
        return false;
    }
    const Vec2i pixels = bitmap.Size();
    // Cairo draws into the bitmap without a copy, so the bitmap must outlive the surface and its
    // rows must follow one another without gaps.
    const auto surface = Own<&cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(&bitmap.At(0, 0)), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y,
        pixels.x * int{sizeof(Color32)}));
    const auto context = Own<&cairo_destroy>(cairo_create(surface.get()));
    // The axes are scaled separately because the pixel size was rounded. A canvas of 10.4 by 10
    // units on 10 by 10 pixels is squeezed slightly in x, and still fills the bitmap exactly.
    cairo_scale(context.get(), pixels.x / double{size.x}, pixels.y / double{size.y});
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    return rsvg_handle_render_document(handle.get(), context.get(), &viewport, error) != 0;
}

}  // namespace

std::optional<SpriteSettings> ReadSettings(const Drawing& drawing, Problems& problems) {
    // The list may already hold problems of other drawings, so success means that it has not grown
    // since here.
    const std::size_t before = problems.size();
    Problem fault;
    const std::optional<Outline> outline = Outline::Read(drawing.svg, fault);
    if (!outline) {
        Fail(drawing, fault.reason, problems);
        return std::nullopt;
    }
    // The renderer would quietly leave such a part out.
    for (const std::string& id : outline->missingIds) Fail(drawing, "there is no #" + id, problems);
    // The settings are read even when ids are missing, so that one run reports both kinds of
    // mistake.
    SpriteSettings settings = SettingsReader(drawing, outline->root.attributes, problems).Read();
    return problems.size() == before ? std::optional(std::move(settings)) : std::nullopt;
}

std::optional<Bitmap> Rasterize(const Drawing& drawing, const std::string& palette, Vec2 size, Vec2i pixels,
                                Problems& problems) {
    Bitmap bitmap(pixels);
    GError* error = nullptr;
    if (!Paint(drawing.svg, palette, size, bitmap, &error)) {
        // The message belongs to the error, so it is used before g_clear_error frees it. Clearing
        // does nothing when no error was set.
        Fail(drawing, error != nullptr ? Trim(error->message) : "cannot be rendered", problems);
        g_clear_error(&error);
        return std::nullopt;
    }
    for (int y = 0; y < pixels.y; ++y) {
        // From here on the colours are no longer premultiplied.
        for (int x = 0; x < pixels.x; ++x) bitmap.At(x, y) = FromCairo(bitmap.At(x, y));
    }
    return bitmap;
}

std::optional<RenderedSprite> RenderSprite(const Drawing& drawing, const std::string& palette,
                                           Problems& problems) {
    const std::optional<SpriteSettings> settings = ReadSettings(drawing, problems);
    if (!settings) return std::nullopt;
    SpriteFrame frame = settings->frame;
    // A drawing of 10.3 units at density 2 gets 21 pixels. A side that would round to 0 gets 1, as
    // an empty bitmap could not be drawn on.
    const Vec2 pixels = glm::max(glm::round(frame.size * settings->density), Vec2(1));
    // Checked before Rasterize, so an absurd size does not allocate its bitmap first.
    if (std::max(pixels.x, pixels.y) > kLongestSide) {
        Fail(drawing, fmt::format("a side is longer than {:.0f} pixels", kLongestSide), problems);
        return std::nullopt;
    }
    const std::optional<Bitmap> whole = Rasterize(drawing, palette, frame.size, Vec2i(pixels), problems);
    if (!whole) return std::nullopt;

    const Bitmap::Area area =
        settings->isTrimmed ? whole->VisibleArea() : Bitmap::Area{.size = whole->Size()};
    const Vec2 topLeft = Vec2(area.corner) / pixels;
    const Vec2 bottomRight = Vec2(area.corner + area.size) / pixels;
    // The part of the canvas that was kept, as fractions, with y counted from the bottom. On 100
    // by 100 pixels, an area at 10, 20 of 50 by 40 gives 0.1, 0.4, 0.6, 0.8.
    frame.covered = {topLeft.x, 1 - bottomRight.y, bottomRight.x, 1 - topLeft.y};
    frame.pixels = {0, 0, area.size.x, area.size.y};
    Bitmap bitmap = whole->Crop(area);
    // Bleeding follows the measuring and cropping, so it has no influence on what counts as
    // visible.
    bitmap.Bleed();
    return RenderedSprite{std::move(frame), bitmap.ToPng()};
}

}  // namespace hexfront::pack
