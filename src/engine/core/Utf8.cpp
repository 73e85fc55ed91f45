/*
 * Decodes UTF-8 one character at a time. Counting and cutting use the same decoder, so they agree
 * on malformed bytes too.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace hexfront {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    // Rejects overlong forms: C0 80 would decode to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: E2 has three, ASCII none, and a stray continuation
    // byte one.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // The lead goes before any check, so every call shortens the text and callers' loops end. The
    // other bytes go only once the whole character has proved sound.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length >= kLeastOfLength.size() || text.size() < length - 1) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLeastOfLength[length] || character > 0x10FFFF || isSurrogate) return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // A `count` of zero or less gives an empty view.
    return text.substr(0, text.size() - rest.size());
}

bool CutToCharacters(std::string& text, int count) {
    const std::size_t kept = FirstCharacters(text, count).size();
    if (kept == text.size()) return false;
    text.resize(kept);
    return true;
}

}  // namespace hexfront
