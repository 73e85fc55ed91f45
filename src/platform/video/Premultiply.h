#pragma once

#include "engine/core/Color.h"

namespace hexfront::platform {

/// The renderer weighs colours by their opacity before it filters them. Otherwise the unseen colour of clear
/// pixels would bleed into every sprite's edge.
constexpr Color32 Premultiply(Color32 color) {
    const auto weigh = [&color](int channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

}  // namespace hexfront::platform
