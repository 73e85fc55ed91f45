/*
 * Logs every problem that a Reader collected, so that ReadRecord can drop a record that has one.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"

namespace hexfront {

bool detail::IsSound(const std::string& entry, const Reader& reader) {
    for (const Problem& problem : reader.problems) Log::Error("{}: {}", entry, problem.ToString());
    return reader.problems.empty();
}

}  // namespace hexfront
