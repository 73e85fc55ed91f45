/*
 * Formats a problem for display, leaving out a file that is not set or a line of 0.
 */
#include "engine/data/Problem.h"

#include <fmt/core.h>

namespace hexfront {

std::string Problem::ToString() const {
    if (!origin.file) return reason;
    if (origin.line == 0) return fmt::format("{}: {}", *origin.file, reason);
    return fmt::format("{}:{}: {}", *origin.file, origin.line, reason);
}

}  // namespace hexfront
