#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Problem.h"

namespace hexfront::pack {

using Attributes = std::map<std::string, std::string>;

/// The top two levels of an SVG document.
struct Outline {
    struct Element {
        std::string ToXml() const;

        std::string tag;
        Attributes attributes;
        /// The XML between its tags.
        std::string inside;
        int line = 0;
    };

    /// None when the text is not well-formed, with the reason and its line in `fault`.
    static std::optional<Outline> Read(std::string_view svg, Problem& fault);

    Element root;
    std::vector<Element> children;
    /// The ids that an `href` or a `url()` refers to and that no element has.
    std::vector<std::string> missingIds;
};

/// The text as it is written in XML, between tags or in double quotes.
std::string EscapeXml(std::string_view text);

}  // namespace hexfront::pack
