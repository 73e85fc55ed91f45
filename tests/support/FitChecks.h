#pragma once

#include <functional>
#include <string>

namespace hexfront {

/// What the service logs in play without a fault: a purchase that it refuses, and an endless battle that had
/// no platoon.
bool IsAnErrorThatTheGameLogs(const std::string& error);

/// Checks what is shown at each of three shapes of window, each given `settle` seconds to fit itself, and
/// comes back to the first. `drive` runs driver commands. Text must fit its box and show all its characters
/// without being cut off, every button must lie on the screen and in reach, and the tutorial's pointer must
/// point at something on the screen.
void ExpectItToFit(const std::function<std::string(const std::string&)>& drive, float settle = 0.2F);

}  // namespace hexfront
