#pragma once

#include <memory>

#include "app/Game.h"
#include "platform/video/TextureCache.h"

struct SDL_Surface;

namespace hexfront::bench {

/// Decodes and keeps a game's textures as the renderer would, under the same budget, but in ordinary memory
/// and without a graphics driver. It paints nothing.
class Viewer {
public:
    explicit Viewer(Game& game);

    /// Runs that many frames, and looks at each.
    void Watch(int frames);

private:
    Game& m_game;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_renderer;
    platform::TextureCache m_textures;
};

}  // namespace hexfront::bench
