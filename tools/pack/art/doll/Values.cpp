/*
 * Resolves the `{name}` references in a text and reads lists of settings into the table that such
 * references draw on.
 */
#include "pack/art/doll/Values.h"

#include <algorithm>
#include <sstream>

namespace hexfront::pack::doll {

std::optional<std::string> Fill(std::string_view text, const Values& values, const Values& overrides) {
    constexpr int kMostReplacements = 32;
    std::string filled(text);
    // The leftmost brace is resolved first and the inserted text is searched again, so nested
    // names need no recursion. The limit ends a circle such as `a` being "x{a}", which would grow
    // for ever.
    for (int i = 0; i < kMostReplacements; ++i) {
        const size_t open = filled.find('{');
        if (open == std::string::npos) return filled;
        const size_t close = filled.find('}', open);
        if (close == std::string::npos) break;
        const std::string name = filled.substr(open + 1, close - open - 1);
        const Values& source = overrides.contains(name) ? overrides : values;
        const auto value = source.find(name);
        if (value == source.end()) break;
        filled.replace(open, close - open + 1, value->second);
    }
    return std::nullopt;
}

void Assign(std::string_view list, Values& values) {
    std::string words(list);
    std::ranges::replace(words, ':', ' ');
    std::ranges::replace(words, ';', ' ');
    std::istringstream stream(words);
    // Names and values alternate as single words, and a later entry replaces an earlier one of the
    // same name.
    for (std::string name, value; stream >> name >> value;) values[name] = value;
}

}  // namespace hexfront::pack::doll
