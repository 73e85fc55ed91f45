#pragma once

#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "pack/Drawing.h"
#include "pack/picture/Bitmap.h"

namespace hexfront::pack {

/// What a drawing's root element says about its sprite.
struct SpriteSettings {
    SpriteFrame frame;
    /// Texture pixels to the canvas unit.
    float density = 1;
    bool isTrimmed = true;
};

std::optional<SpriteSettings> ReadSettings(const Drawing& drawing, Problems& problems);

/// Renders a drawing of `size` canvas units so that it fills `pixels`. Safe to call from any thread.
std::optional<Bitmap> Rasterize(const Drawing& drawing, const std::string& palette, Vec2 size, Vec2i pixels,
                                Problems& problems);

/// A drawing as it goes into a package: trimmed, and with its colours bled outwards.
struct RenderedSprite {
    Vec2i Pixels() const { return {frame.pixels[2], frame.pixels[3]}; }

    SpriteFrame frame;
    std::string png;
};

std::optional<RenderedSprite> RenderSprite(const Drawing& drawing, const std::string& palette,
                                           Problems& problems);

}  // namespace hexfront::pack
