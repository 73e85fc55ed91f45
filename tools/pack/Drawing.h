#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Problem.h"

namespace hexfront::pack {

/// One sprite before it is rendered.
struct Drawing {
    enum class Place {
        UiAtlas,
        AnimAtlas,
        /// A picture of its own in the package "othersprite".
        Picture,
        /// A picture in a package of its own, which is named after it.
        Stand,
        BuiltIn,
    };

    Place place = Place::UiAtlas;
    std::string name;
    /// A whole SVG document that refers to no other file. Its root's `data-` attributes say the rest.
    std::string svg;
    Origin origin;
};

/// Makes drawings out of parts and recipes under the content folder. It only composes text, and so is quick:
/// a drawing is rendered again only when its text has changed.
using Composer = std::vector<Drawing> (*)(const std::filesystem::path& content, Problems& problems);

}  // namespace hexfront::pack
