#pragma once

#include "engine/ui/Image.h"

namespace hexfront {

/// Shows a frame of a unit's figure at the size it has on the menu screens. Null shows nothing.
inline void SetFigurePicture(Image& image, SpritePtr frame) {
    constexpr float kEnlargement = 1.8F;
    if (frame) image.GetObject().SetSize(frame->Size() * kEnlargement);
    image.SetNeedsSprite(true);
    image.SetSprite(std::move(frame));
}

}  // namespace hexfront
