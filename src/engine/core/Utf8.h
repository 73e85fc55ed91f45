#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hexfront {

/// Takes the first character off a text that is not empty. A byte that begins no sound character is taken
/// alone, and gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// How many characters, not bytes, the text has.
int CharacterCount(std::string_view text);

/// The first `count` characters, or the whole text when it has fewer.
std::string_view FirstCharacters(std::string_view text, int count);

/// Keeps the first `count` characters of the text; true when there were more.
bool CutToCharacters(std::string& text, int count);

}  // namespace hexfront
