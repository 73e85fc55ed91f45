/*
 * Prints the message to standard error and aborts, without running destructors.
 */
#include "engine/core/Fatal.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

namespace hexfront {

void Fatal(std::string_view message) {
    fmt::print(stderr, "hexfront: {}\n", message);
    std::abort();
}

}  // namespace hexfront
