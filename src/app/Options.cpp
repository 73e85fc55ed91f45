/*
 * Declares the game's command line options and turns their text into values. AddTo ties each
 * option to a field, and a field whose option is not given keeps its default.
 */
#include "app/Options.h"

#include <optional>

#include "engine/core/Strings.h"
#include "platform/net/Url.h"

namespace hexfront {
namespace {

// Accepts 1 to 8192. An empty optional compares as less than 0, so text that is no number fails
// the first test and gives nullopt too.
std::optional<int> ParseSide(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const std::optional<int> side = ParseInt(text);
    return side > 0 && side <= kLongestSide ? side : std::nullopt;
}

// "1280x720" gives (1280, 720), while "1280", "1x2x3" and "0x720" give nothing.
std::optional<Vec2i> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const std::optional<int> width = ParseSide(sides[0]);
    const std::optional<int> height = ParseSide(sides[1]);
    if (!width || !height) return std::nullopt;
    return Vec2i(*width, *height);
}

}  // namespace

void Options::AddTo(platform::CommandLine& commandLine) {
    using platform::Into;
    commandLine.AddOption("--data-dir", "DIR", "where the save and the downloads are kept", Into(dataFolder));
    commandLine.AddOption("--server", "URL", "the http or https address to download from",
                          Into(serverUrl, platform::AsFolderUrl));
    commandLine.AddOption("--scene", "NAME", "opens a scene that no button leads to", Into(scene));
    commandLine.AddOption("--size", "WxH", "the window's size, 1600x900 unless given", Into(size, ParseSize));
}

}  // namespace hexfront
