#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace hexfront::platform {

/// Pixels in memory, first row at the top.
struct Bitmap {
    /// None when the bytes are not a PNG.
    static std::optional<Bitmap> FromPng(std::string_view bytes);

    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

    Vec2i size{0};
    std::vector<Color32> pixels;
};

}  // namespace hexfront::platform
