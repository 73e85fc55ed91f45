#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/DrawList.h"
#include "platform/video/Bitmap.h"
#include "platform/video/TextureCache.h"
#include "platform/video/Window.h"

namespace hexfront::platform {

/// Submits draw lists. Their textures must be owned by shared pointers, through which it sees them go.
class Renderer {
public:
    /// The atlases and glyphs of a screen and a full-screen picture or two. A frame that draws more keeps
    /// what it draws.
    static constexpr std::size_t kTextureBudget = std::size_t{64} << 20;

    /// The window must outlive it. Throws a `StartupError` when there is no OpenGL.
    explicit Renderer(Window& window, std::size_t textureBudget = kTextureBudget);

    /// Shows the frame in the window.
    void Present(const DrawList& list);

    /// Draws the frame into memory at the list's own size, whatever the window's. The same list gives the
    /// same bytes. None when the size is beyond the graphics driver.
    std::optional<Bitmap> Capture(const DrawList& list);

    std::size_t TextureBytes() const { return m_textures.Bytes(); }

private:
    void Submit(const DrawList& list);
    void Submit(const DrawList& list, const DrawList::Batch& batch);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_renderer;
    TextureCache m_textures;
    std::vector<Vertex> m_vertices;
};

}  // namespace hexfront::platform
