#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Problem.h"
#include "pack/art/doll/Values.h"

namespace hexfront::pack::doll {

/// An element of a part's SVG, with the place it was written for the sake of error messages.
struct Element {
    std::string tag;
    Values attributes;
    std::vector<Element> children;
    Origin origin;
};

/// The doll's parts: every child of an SVG file's root, by its id.
class PartLibrary {
public:
    void Add(const std::filesystem::path& file, std::string_view svg, Problems& problems);

    /// Null when there is no such part.
    const Element* Find(std::string_view id) const;

private:
    std::map<std::string, Element, std::less<>> m_parts;
};

}  // namespace hexfront::pack::doll
