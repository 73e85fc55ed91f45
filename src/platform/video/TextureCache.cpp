/*
 * Keeps premultiplied copies of textures on the graphics driver, keyed by the texture's address,
 * and brings them up to date when they are drawn. A frame runs from BeginFrame, through the calls
 * to Use, to EndFrame, and the frame number stamped on an entry shields it from being dropped for
 * the budget meanwhile. A new or changed texture goes through Upload, which decodes a packed
 * picture or copies painted pixels in bands.
 */
#include "platform/video/TextureCache.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/video/PngReader.h"
#include "platform/video/Premultiply.h"

namespace hexfront::platform {
namespace {

/// The rows of a painted texture that are uploaded at a time.
constexpr int kBandRows = 64;

}  // namespace

SDL_Texture* TextureCache::Use(const Texture& texture) {
    Entry& entry = m_entries[&texture];
    // An expired source may also be an earlier texture that lived at the same address.
    const bool isNew = entry.source.expired();
    if (isNew) entry = {.source = texture.weak_from_this()};
    // The source and the frame must be set before the upload, which may make room by erasing
    // expired or older entries. This one then stays, and the reference to it with it, since an
    // unordered_map keeps references valid when other entries are erased.
    entry.lastFrame = m_frame;
    if (isNew || entry.revision != texture.Revision()) Upload(texture, entry);
    return entry.copy.get();
}

// A picture goes to the driver a band of rows at a time, so that it is never held twice over.
void TextureCache::Upload(const Texture& texture, Entry& entry) {
    // Noted before anything can fail, so a damaged picture is not decoded and logged again on
    // every frame.
    entry.revision = texture.Revision();
    // Room is made before the picture is decoded, so that what it replaces is never held alongside it.
    if (!entry.copy) {
        MakeRoom(static_cast<std::size_t>(texture.Size().x) * static_cast<std::size_t>(texture.Size().y) *
                 sizeof(Color32));
    }
    const std::optional<std::string> png = texture.IsPacked() ? texture.ReadPng() : std::nullopt;
    const std::unique_ptr<PngReader> reader = png ? PngReader::Open(*png) : nullptr;
    if (texture.IsPacked() && !reader) return LeaveOut(texture, entry);

    const Vec2i size = reader ? reader->Size() : texture.Size();
    if (!entry.copy && !Create(texture, size, entry)) return;
    const auto width = static_cast<std::size_t>(size.x);
    const int bandRows = reader ? reader->BandRows() : std::min(kBandRows, size.y);
    std::vector<Color32> band(width * static_cast<std::size_t>(bandRows));
    for (int row = 0; row < size.y; row += bandRows) {
        const int rows = std::min(bandRows, size.y - row);
        const std::span<Color32> pixels = std::span(band).first(width * static_cast<std::size_t>(rows));
        if (!reader) {
            std::ranges::copy(texture.Pixels().subspan(width * static_cast<std::size_t>(row), pixels.size()),
                              pixels.begin());
        } else if (!reader->Read(pixels)) {
            // Rows already sent are given up too: a damaged picture is not drawn in part.
            return LeaveOut(texture, entry);
        }
        for (Color32& pixel : pixels) pixel = Premultiply(pixel);
        const SDL_Rect rect{0, row, size.x, rows};
        SDL_UpdateTexture(entry.copy.get(), &rect, pixels.data(), size.x * static_cast<int>(sizeof(Color32)));
    }
}

bool TextureCache::Create(const Texture& texture, Vec2i size, Entry& entry) const {
    entry.copy = {
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
        SDL_DestroyTexture};
    if (!entry.copy) {
        Log::Error("no texture for the picture {}: {}", texture.Entry(), SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
    entry.bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * sizeof(Color32);
    return true;
}

void TextureCache::LeaveOut(const Texture& texture, Entry& entry) {
    Log::Error("the picture {} is damaged", texture.Entry());
    entry.copy.reset();
    entry.bytes = 0;
}

void TextureCache::BeginFrame(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.state.texture == nullptr) continue;
        // Looked up without creating an entry. One whose source has expired belongs to an earlier
        // texture at this address and stays unmarked, so that its memory can be freed.
        const auto found = m_entries.find(batch.state.texture);
        if (found != m_entries.end() && !found->second.source.expired()) found->second.lastFrame = m_frame;
    }
}

void TextureCache::MakeRoom(std::size_t bytes) {
    std::erase_if(m_entries, [](const auto& each) { return each.second.source.expired(); });
    // With a budget of 64 MiB, copies of 40 and 20 and a request for 16, the sum is 76, so the
    // oldest goes. If that is the 40, 36 remain and the loop ends.
    while (Bytes() + bytes > m_budgetBytes) {
        const auto oldest =
            std::ranges::min_element(m_entries, {}, [](const auto& each) { return each.second.lastFrame; });
        // When even the oldest entry belongs to this frame, all do, and the budget is exceeded
        // instead.
        if (oldest == m_entries.end() || oldest->second.lastFrame == m_frame) break;
        m_entries.erase(oldest);
    }
}

void TextureCache::EndFrame() {
    // The number moves on last, or the copies just drawn would look old and could be dropped.
    MakeRoom(0);
    ++m_frame;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : m_entries) bytes += entry.bytes;
    return bytes;
}

}  // namespace hexfront::platform
