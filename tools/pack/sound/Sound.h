#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/Problem.h"

// Both give an Ogg Vorbis file's bytes, which depend on nothing but the source file's, or none with the
// problems noted. `scratch` is an empty folder of the call's own, so several can run at once.
namespace hexfront::pack {

std::optional<std::string> RenderMusic(const std::filesystem::path& score,
                                       const std::filesystem::path& scratch, Problems& problems);

std::optional<std::string> RenderEffect(const std::filesystem::path& recipe,
                                        const std::filesystem::path& scratch, Problems& problems);

}  // namespace hexfront::pack
