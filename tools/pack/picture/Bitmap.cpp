/*
 * Reads, writes and edits pictures in memory, with libpng at both ends. FromPng turns any PNG into
 * four bytes per pixel, and ToPng hands those rows back to libpng, so Color32 must stay laid out
 * as r, g, b, a. The other methods trim a sprite, colour its clear pixels and copy it into a
 * larger picture.
 */
#include "pack/picture/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace hexfront::pack {
namespace {

void Require(int isDone, const png_image& image) {
    if (isDone == 0) throw std::runtime_error(std::string("PNG: ") + image.message);
}

void Append(png_struct* png, png_byte* data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Require(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
    // Set after the header is read, which fills in the file's own format, and before the pixels
    // are, so that libpng converts them.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Vec2i(image.width, image.height));
    Require(png_image_finish_read(&image, nullptr, bitmap.m_pixels.data(), 0, nullptr), image);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    constexpr int kBitsPerChannel = 8;
    constexpr int kBestCompression = 9;
    const bool isOpaque = std::ranges::all_of(m_pixels, [](Color32 pixel) { return pixel.a == 255; });

    std::string bytes;
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    // The flush callback is empty but needed: given none, libpng would treat the string as a FILE.
    png_set_write_fn(png, &bytes, &Append, [](png_struct* /*png*/) {});
    png_set_IHDR(png, info, static_cast<png_uint_32>(m_size.x), static_cast<png_uint_32>(m_size.y),
                 kBitsPerChannel, isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat art repeats its pixels exactly, which the row filters would only hide from the compressor.
    png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_NONE);
    png_set_compression_level(png, kBestCompression);
    png_write_info(png, info);
    // The rows keep four bytes per pixel, and this makes libpng drop the last. Without it the
    // bytes would be taken three at a time.
    if (isOpaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < m_size.y; ++y) {
        png_write_row(png,
                      reinterpret_cast<const png_byte*>(&m_pixels[static_cast<std::size_t>(y * m_size.x)]));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Bitmap::Area Bitmap::VisibleArea() const {
    // Both corners start beyond the opposite edge, so the first visible pixel sets them.
    Vec2i first = m_size;
    Vec2i last(-1);
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            if (At(x, y).a == 0) continue;
            first = glm::min(first, Vec2i(x, y));
            last = glm::max(last, Vec2i(x, y));
        }
    }
    if (last.x < 0) return {.size = m_size};
    // In a 10 by 10 picture whose only visible pixel is (0, 4), the corner becomes (0, 3) and the
    // size 2 by 3, as there is no column to the left.
    first = glm::max(first - 1, Vec2i(0));
    last = glm::min(last + 1, m_size - 1);
    return {first, last - first + 1};
}

Bitmap Bitmap::Crop(const Area& area) const {
    Bitmap part(area.size);
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) part.At(x, y) = At(area.corner.x + x, area.corner.y + y);
    }
    return part;
}

void Bitmap::Bleed() {
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) {
            // The new colour keeps alpha 0 and so has no weight for later pixels. That makes
            // working in place independent of the order.
            if (At(x, y).a == 0) At(x, y) = ColorAround(x, y);
        }
    }
}

Color32 Bitmap::ColorAround(int x, int y) const {
    glm::ivec3 sum(0);
    int weight = 0;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, m_size.y); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, m_size.x); ++column) {
            const Color32 pixel = At(column, row);
            // Weighted by alpha: full red at 255 beside full blue at 85 gives red 191 and blue 63.
            sum += glm::ivec3(pixel.r, pixel.g, pixel.b) * int{pixel.a};
            weight += pixel.a;
        }
    }
    if (weight == 0) return {};
    const glm::vec<3, std::uint8_t> mean(sum / weight);
    return {mean.r, mean.g, mean.b, 0};
}

// The target needs room for the border too: a 10 by 10 sprite at (2, 2) with an extrusion of 2
// writes 0 to 13 both ways. Pixels are replaced, not blended.
void Bitmap::Paste(const Bitmap& sprite, Vec2i corner, int extrusion) {
    const Vec2i last = sprite.m_size - 1;
    for (int y = -extrusion; y <= last.y + extrusion; ++y) {
        for (int x = -extrusion; x <= last.x + extrusion; ++x) {
            At(corner.x + x, corner.y + y) = sprite.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
        }
    }
}

}  // namespace hexfront::pack
