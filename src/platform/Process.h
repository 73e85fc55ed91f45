#pragma once

#include <string>
#include <vector>

namespace hexfront::platform {

struct ProcessResult {
    /// -1 when the program could not be started or was killed.
    int exitCode = -1;
    /// Its standard output and standard error together.
    std::string output;
};

/// Runs a program from the PATH to its end. No shell sees the arguments. Safe to call from any thread.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

/// Starts a program in the same way, and leaves it to run on by itself. False when it could not be started.
bool LaunchProcess(const std::vector<std::string>& arguments);

}  // namespace hexfront::platform
