/*
 * Widens a table of named colours with lighter and darker tones, and writes the CSS classes that
 * use them. Each value is resolved through Fill and parsed; one that is no #rrggbb colour is
 * passed over. The tones go through hex text into the same table, so a tone already named there
 * wins and also reaches the style sheet.
 */
#include "pack/art/doll/Tones.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

namespace hexfront::pack::doll {
namespace {

using Colour = glm::vec3;

constexpr Colour kInk{0.169f, 0.114f, 0.102f};
constexpr Colour kSunlight{1.f, 0.98f, 0.88f};

// Takes exactly seven characters, and from_chars must consume all six digits, so "#12345g" is
// refused.
std::optional<Colour> Parse(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Colour(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff) / 255.f;
}

std::string Hex(Colour colour) {
    const glm::ivec3 bytes = glm::round(colour * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

/// Shadows lean to violet and to the colour's own hue, so that blond hair darkens to orange, not to mud.
Colour Shade(Colour colour) {
    constexpr Colour kShadow{0.84f, 0.77f, 0.87f};
    return colour * glm::mix(kShadow, colour, 0.27f);
}

/// A dark colour shines in its own hue, where sunlight alone would turn it grey; a pale one nears white.
Colour Highlight(Colour colour) {
    // A grey of 0.25 has brightness 0.25 and root 0.5, so it is multiplied by 1.4 to 0.35 and then
    // mixed with 20% sunlight.
    const float brightness = glm::dot(colour, Colour{0.3f, 0.6f, 0.1f});
    const Colour brighter = glm::min(colour * glm::mix(1.8f, 1.f, std::sqrt(brightness)), 1.f);
    return glm::mix(brighter, kSunlight, 0.08f + 0.48f * brightness);
}

std::string AddTonesOf(const std::string& name, Colour colour, Values& values) {
    const auto tone = [&](const char* suffix, Colour derived) {
        // try_emplace leaves an existing entry alone and returns it, so the sheet shows the look's
        // own tone.
        return values.try_emplace(name + suffix, Hex(derived)).first->second;
    };
    tone("-top", glm::mix(colour, kSunlight, 0.3f));
    tone("-lit", glm::mix(colour, kSunlight, 0.14f));
    const std::string light = tone("-light", Highlight(colour));
    const std::string shade = tone("-shade", Shade(colour));
    // Deep follows the shade that is in the table, even one the look chose, and starts from the
    // colour when that shade is not a plain hex colour.
    const Colour deep = Shade(Parse(shade).value_or(colour));
    const Colour outline = glm::mix(kInk, Shade(Shade(deep)), 0.22f);
    return fmt::format(
        ".{0}{{fill:{1};stroke:{2}}}.{0}-light{{fill:{3};stroke:none}}.{0}-shade{{fill:{4};stroke:none}}"
        ".{0}-deep{{fill:{5};stroke:none}}.{0}-line{{fill:none;stroke:{1}}}.{0}-crease{{fill:none;stroke:{5}}"
        "}",
        name, Hex(colour), Hex(outline), light, shade, tone("-deep", deep));
}

}  // namespace

std::string AddTones(Values& values) {
    std::string sheet = fmt::format(
        "svg{{stroke:{};stroke-width:4.5;stroke-linejoin:round;stroke-linecap:round}}.line{{fill:none}}",
        Hex(kInk));
    // The loop runs over a copy because AddTonesOf inserts into `values`; otherwise the new tones
    // would be visited and given tones in turn.
    for (const auto& [name, value] : Values(values)) {
        const auto colour = Parse(Fill(value, values).value_or(""));
        if (colour && !name.ends_with("-shade")) sheet += AddTonesOf(name, *colour, values);
    }
    // Of equally specific CSS rules the last one wins, so `bare` must come at the end to take the
    // outline off a colour class.
    return sheet + ".bare{stroke:none}";
}

}  // namespace hexfront::pack::doll
