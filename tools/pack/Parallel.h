#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/data/Problem.h"

namespace hexfront::pack {

/// Runs the jobs 0 to `count` - 1 on every core, and counts them off under `title` on a terminal. Their
/// problems are noted in the order of the jobs, whichever ends first. What a job throws is thrown again here.
void RunInParallel(std::string_view title, std::size_t count, Problems& problems,
                   const std::function<void(std::size_t index, Problems& problems)>& job);

}  // namespace hexfront::pack
