#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/Texture.h"
#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hexfront::platform {

using GpuTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

/// The renderer's copies of the engine's textures, with premultiplied alpha. Over its budget it drops those
/// that were drawn longest ago, but never one that the current frame uses.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
        : m_renderer(renderer), m_budgetBytes(budgetBytes) {}

    /// Marks what the frame draws, so that making room for one of its pictures never drops another.
    void BeginFrame(const DrawList& list);

    /// Decodes or uploads the texture if need be. Null, with one error line, when it is damaged.
    SDL_Texture* Use(const Texture& texture);

    /// Frees the copies of textures that are gone, and what is over the budget.
    void EndFrame();

    std::size_t Bytes() const;

private:
    struct Entry {
        TexturePtr::weak_type source;
        GpuTexture copy{nullptr, nullptr};
        std::size_t bytes = 0;
        std::uint32_t revision = 0;
        std::uint64_t lastFrame = 0;
    };

    void Upload(const Texture& texture, Entry& entry);
    /// False, with an error line, when the driver has no room for it.
    bool Create(const Texture& texture, Vec2i size, Entry& entry) const;
    /// Leaves a damaged picture out, with an error line.
    static void LeaveOut(const Texture& texture, Entry& entry);
    /// Drops what is gone, then what was drawn longest ago until that many more bytes fit the budget, but
    /// nothing that this frame draws.
    void MakeRoom(std::size_t bytes);

    SDL_Renderer* m_renderer;
    std::size_t m_budgetBytes;
    std::unordered_map<const Texture*, Entry> m_entries;
    std::uint64_t m_frame = 0;
};

}  // namespace hexfront::platform
