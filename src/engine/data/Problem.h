#pragma once

#include <string>
#include <vector>

#include "engine/data/Value.h"

namespace hexfront {

/// Something wrong with a piece of data.
struct Problem {
    Origin origin;
    std::string reason;

    /// "file:line: reason", with as much of the place as is known.
    std::string ToString() const;
};

using Problems = std::vector<Problem>;

}  // namespace hexfront
