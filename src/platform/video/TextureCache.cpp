#include "platform/video/TextureCache.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/video/Bitmap.h"
#include "platform/video/Premultiply.h"

namespace hexfront::platform {
namespace {

std::optional<Bitmap> PixelsOf(const Texture& texture) {
    if (!texture.IsPacked())
        return Bitmap{texture.Size(), {texture.Pixels().begin(), texture.Pixels().end()}};
    const std::optional<std::string> png = texture.ReadPng();
    return png ? Bitmap::FromPng(*png) : std::nullopt;
}

}  // namespace

SDL_Texture* TextureCache::Use(const Texture& texture) {
    Entry& entry = m_entries[&texture];
    // An expired source may also be an earlier texture that lived at the same address.
    const bool isNew = entry.source.expired();
    if (isNew) entry = {.source = texture.weak_from_this()};
    if (isNew || entry.revision != texture.Revision()) Upload(texture, entry);
    entry.lastFrame = m_frame;
    return entry.copy.get();
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
    entry.revision = texture.Revision();
    std::optional<Bitmap> bitmap = PixelsOf(texture);
    if (!bitmap) return Log::Error("the picture {} is damaged", texture.Entry());
    for (Color32& pixel : bitmap->pixels) pixel = Premultiply(pixel);

    if (!entry.copy) {
        entry.copy = {SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        bitmap->size.x, bitmap->size.y),
                      SDL_DestroyTexture};
        if (!entry.copy)
            return Log::Error("no texture for the picture {}: {}", texture.Entry(), SDL_GetError());
        SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
        entry.bytes = bitmap->pixels.size() * sizeof(Color32);
    }
    SDL_UpdateTexture(entry.copy.get(), nullptr, bitmap->pixels.data(), bitmap->Pitch());
}

void TextureCache::EndFrame() {
    std::erase_if(m_entries, [](const auto& each) { return each.second.source.expired(); });
    while (Bytes() > m_budgetBytes) {
        const auto oldest =
            std::ranges::min_element(m_entries, {}, [](const auto& each) { return each.second.lastFrame; });
        if (oldest->second.lastFrame == m_frame) break;
        m_entries.erase(oldest);
    }
    ++m_frame;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : m_entries) bytes += entry.bytes;
    return bytes;
}

}  // namespace hexfront::platform
