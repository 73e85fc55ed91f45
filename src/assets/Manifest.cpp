/*
 * Parses the package list all or nothing: one bad line voids the whole manifest, so callers never
 * work from part of a list.
 */
#include "assets/Manifest.h"

#include "engine/core/Strings.h"

namespace hexfront {
namespace {

bool IsMadeOf(std::string_view text, std::string_view lowerCaseCharacters) {
    return ToLower(text).find_first_not_of(lowerCaseCharacters) == std::string::npos;
}

std::optional<Manifest::Entry> ParseEntry(std::string_view line) {
    constexpr std::size_t kMd5Digits = 32;
    const std::vector<std::string> fields = Split(line, ',');
    // Fields after the third are ignored. A size that is no number becomes -1, which the range
    // test below refuses.
    if (fields.size() < 3) return std::nullopt;

    // Some tools write a hash in capitals, and it is the same hash.
    const Manifest::Entry entry{fields[0], ParseInt(fields[1]).value_or(-1),
                                ToLower(ReplaceAll(fields[2], "\r", ""))};
    const bool isMd5 = entry.md5.size() == kMd5Digits && IsMadeOf(entry.md5, "0123456789abcdef");
    if (!IsPlainFileName(entry.name) || entry.size < 0 || !isMd5) return std::nullopt;
    return entry;
}

}  // namespace

std::optional<Manifest> Manifest::Parse(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // A last line counts whether or not a line feed ends it.
    if (Trim(lines.back()).empty()) lines.pop_back();
    // An empty text has no line left here and gives none, as does a first line that is no number.
    const std::optional<int> version = lines.empty() ? std::nullopt : ParseInt(lines.front());
    if (!version) return std::nullopt;

    Manifest manifest{.version = *version};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::optional<Entry> entry = ParseEntry(lines[i]);
        if (!entry) return std::nullopt;
        manifest.entries.push_back(std::move(*entry));
    }
    return manifest;
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t kLongest = 200;
    // Capitals pass, since IsMadeOf lowers the text first. Barring a leading dot rules out "." and
    // "..", and with no slash allowed a name cannot leave its folder.
    return !name.empty() && name.size() <= kLongest && name.front() != '.' &&
           IsMadeOf(name, "abcdefghijklmnopqrstuvwxyz0123456789_-.");
}

}  // namespace hexfront
