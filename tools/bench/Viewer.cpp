/*
 * Steps a game frame by frame and asks the texture cache for each texture that its draw list
 * names, through a software renderer.
 */
#include "bench/Viewer.h"

#include <SDL.h>

#include "drive/Driver.h"
#include "platform/video/Renderer.h"

namespace hexfront::bench {

// The surface, the renderer and the cache each need the one before, so their declaration order
// must stay.
Viewer::Viewer(Game& game)
    : m_game(game),
      m_surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
      m_renderer(SDL_CreateSoftwareRenderer(m_surface.get()), SDL_DestroyRenderer),
      m_textures(m_renderer.get(), platform::Renderer::kTextureBudget) {}

void Viewer::Watch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_game.Frame(drive::Driver::kFrameSeconds);
        const DrawList& list = m_game.Draw();
        m_textures.BeginFrame(list);
        for (const DrawList::Batch& batch : list.Batches()) {
            const Texture* texture = batch.state.texture;
            if (texture != nullptr && m_textures.Use(*texture) == nullptr)
                throw drive::Failure("a picture could not be decoded");
        }
        m_textures.EndFrame();
    }
}

}  // namespace hexfront::bench
