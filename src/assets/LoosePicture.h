#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"

// For a PNG that is in no package.
namespace hexfront {

/// The file's bytes; none when it cannot be read.
std::optional<std::string> readPngFile(const std::filesystem::path& path);

/// Null when the bytes are not a PNG.
TexturePtr BinaryToTExture(std::string bytes);

/// A sprite of the whole texture, with its pivot at the lower left corner.
SpritePtr Texture2dToSprite(TexturePtr texture);

}  // namespace hexfront
