#pragma once

#include <string_view>

namespace hexfront {

/// Stops the program with a message, in every build. This is for mistakes in our own code; bad input is
/// refused where it enters.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace hexfront
