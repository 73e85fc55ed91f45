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
    static Bitmap Blank(Vec2i size);

    /// None when the bytes are not a PNG.
    static std::optional<Bitmap> FromPng(std::string_view bytes);

    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

    /// The bytes from one row to the next.
    int Pitch() const { return size.x * static_cast<int>(sizeof(Color32)); }

    Vec2i size{0};
    std::vector<Color32> pixels;
};

}  // namespace hexfront::platform
