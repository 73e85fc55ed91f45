/*
 * Replays a draw list through SDL, either into the window or into a texture that is read back as a
 * bitmap. Both ways share one path, which clears the target to opaque black, lets the texture
 * cache mark what the list draws, then sends one batch after another. On the way, positions are
 * flipped to count from the upper left, and colours are premultiplied to suit the blend modes and
 * the cached copies.
 */
#include "platform/video/Renderer.h"

#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/StartupError.h"
#include "platform/video/Premultiply.h"

namespace hexfront::platform {
namespace {

static_assert(sizeof(Color32) == sizeof(SDL_Color));

/// Once unloaded, a graphics driver leaves its tables unreachable, and the leak checker would blame us for
/// them.
void KeepDriverLoaded() {
#if __has_feature(address_sanitizer)
    for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
        // With RTLD_NOLOAD this loads nothing: it pins what the process already has, which is why
        // it runs after the renderer has been created.
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

SDL_Renderer* CreateRenderer(Window& window) {
    // The software renderer neither filters turned sprites nor blends premultiplied colours.
    SDL_Renderer* renderer = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) throw StartupError(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    KeepDriverLoaded();
    return renderer;
}

/// For premultiplied colours, over a frame that stays opaque.
SDL_BlendMode ModeOf(Blend blend) {
    // The source is already weighed, so it is added in full. White at opacity 128 arrives as 128:
    // over a grey of 100 it gives about 128 + 100 * 127 / 255 = 178, and with additive blending
    // 228.
    const SDL_BlendFactor behind =
        blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

/// Whole pixels from the upper left.
SDL_Rect ScissorOf(const Rect& clip, Vec2 screenSize) {
    // Edges are rounded, not sizes, so clips that share an edge meet without gap or overlap. On a
    // screen 1080 high, a clip from y 100.4 to 300.6 becomes 100 to 301, so it starts 779 rows
    // down and is 201 high.
    const Vec2i min = glm::round(glm::clamp(clip.min, Vec2(0), screenSize));
    const Vec2i max = glm::round(glm::clamp(clip.max, Vec2(0), screenSize));
    return {min.x, static_cast<int>(screenSize.y) - max.y, max.x - min.x, max.y - min.y};
}

}  // namespace

Renderer::Renderer(Window& window, std::size_t textureBudget)
    : m_renderer(CreateRenderer(window), SDL_DestroyRenderer), m_textures(m_renderer.get(), textureBudget) {}

void Renderer::Present(const DrawList& list) {
    Submit(list);
    SDL_RenderPresent(m_renderer.get());
}

std::optional<Bitmap> Renderer::Capture(const DrawList& list) {
    SDL_Renderer* renderer = m_renderer.get();
    const Vec2i size = list.ScreenSize();
    const GpuTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return std::nullopt;

    Submit(list);
    Bitmap bitmap = Bitmap::Blank(size);
    // The target must still be bound while it is read, and unbound before either return, which
    // destroys it.
    const int error =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
    SDL_SetRenderTarget(renderer, nullptr);
    if (error != 0) return std::nullopt;
    return bitmap;
}

void Renderer::Submit(const DrawList& list) {
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer.get());
    m_textures.BeginFrame(list);
    for (const DrawList::Batch& batch : list.Batches()) Submit(list, batch);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    m_textures.EndFrame();
}

void Renderer::Submit(const DrawList& list, const DrawList::Batch& batch) {
    SDL_Renderer* renderer = m_renderer.get();
    const SDL_Rect scissor = ScissorOf(batch.state.clip, list.ScreenSize());
    if (SDL_RectEmpty(&scissor) == SDL_TRUE || batch.indexCount == 0) return;
    SDL_RenderSetClipRect(renderer, &scissor);

    SDL_Texture* texture = nullptr;
    if (batch.state.texture != nullptr) {
        texture = m_textures.Use(*batch.state.texture);
        if (texture == nullptr) return;
        SDL_SetTextureBlendMode(texture, ModeOf(batch.state.blend));
    } else {
        // SDL takes the blend mode from the texture when there is one, and from the renderer
        // otherwise.
        SDL_SetRenderDrawBlendMode(renderer, ModeOf(batch.state.blend));
    }

    m_vertices.clear();
    for (const Vertex& vertex : list.Vertices(batch)) {
        // One texture coordinate that rounding has pushed past the edge would lose the whole batch.
        m_vertices.push_back({.position = {vertex.position.x, list.ScreenSize().y - vertex.position.y},
                              .color = Premultiply(vertex.color),
                              .uv = glm::clamp(vertex.uv, 0.F, 1.F)});
    }
    // SDL walks the vertices in place, stepping from the first one's fields by the size of a whole
    // vertex. The indices therefore have to count from the batch's own first vertex, not the
    // list's.
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = m_vertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertexCount), list.Indices(batch).data(),
                          static_cast<int>(batch.indexCount), sizeof(std::uint32_t));
}

}  // namespace hexfront::platform
