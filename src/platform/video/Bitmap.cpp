/*
 * Moves pixels between memory and PNG: `PngReader` decodes straight into a bitmap of the size it
 * reports, and SDL_image encodes from a surface laid over the existing pixels, without a copy.
 */
#include "platform/video/Bitmap.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/video/PngReader.h"

namespace hexfront::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The library's view of our pixels. It has no read-only kind.
Surface Wrap(const Bitmap& bitmap) {
    // The surface only borrows the pixels, so the bitmap must outlive it, and freeing it leaves
    // them alone. RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine.
    constexpr int kBitsPerPixel = 32;
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.size.x,
                                               bitmap.size.y, kBitsPerPixel, bitmap.Pitch(),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::Blank(Vec2i size) {
    // Each side is widened before multiplying, as the product could overflow an `int`. Neither
    // side may be negative.
    return {size, std::vector<Color32>(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y))};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    const std::unique_ptr<PngReader> reader = PngReader::Open(bytes);
    if (!reader) return std::nullopt;
    Bitmap bitmap = Blank(reader->Size());
    // A picture that fails midway is dropped, not returned half filled.
    return reader->Read(bitmap.pixels) ? std::optional(std::move(bitmap)) : std::nullopt;
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
    const Surface surface = Wrap(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace hexfront::platform
