#pragma once

#include <stdexcept>

namespace hexfront::platform {

/// Why a program cannot start, as one line that the person who started it can act on. `CommandLine::Run`
/// prints it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hexfront::platform
