#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

/// The pieces between separators, empty ones included: "a,,b," gives four.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text without the ASCII white space around it.
std::string_view Trim(std::string_view text);

/// Lower-cases the ASCII letters only.
std::string ToLower(std::string_view text);

/// A whole decimal number that fits, with nothing but white space around it.
std::optional<int> ParseInt(std::string_view text);

/// A finite decimal number with "." as its point, whatever the locale.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace hexfront
