/*
 * Hands a command line to the platform layer and turns any non-zero exit code into a problem laid
 * at the source, with whatever the program printed, trimmed, as the explanation.
 */
#include "pack/sound/Program.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "pack/Yaml.h"
#include "platform/Process.h"

namespace hexfront::pack {

std::optional<std::string> RunProgram(const std::vector<std::string>& arguments,
                                      const std::filesystem::path& source, Problems& problems) {
    platform::ProcessResult result = platform::RunProcess(arguments);
    if (result.exitCode == 0) return std::move(result.output);
    problems.push_back(
        {OriginOf(source), fmt::format("{} failed: {}", arguments.front(), Trim(result.output))});
    return std::nullopt;
}

}  // namespace hexfront::pack
