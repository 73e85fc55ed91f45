#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "drive/Driver.h"

namespace hexfront::drive {

/// Carries out one command a line; a "#" that begins a word starts a comment. It stops at the first that
/// fails, and answers that line, the reason and the texts that were visible.
std::optional<std::string> RunScript(Driver& driver, std::istream& script, std::ostream& output);

/// Runs the lines of `script` and answers what they printed; a line that fails throws a `Failure`.
std::string RunScriptText(Driver& driver, const std::string& script);

}  // namespace hexfront::drive
