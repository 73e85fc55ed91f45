#pragma once

#include <optional>
#include <string>

namespace hexfront::platform {

/// Whether it is a whole http or https address, without blanks or control characters.
bool IsWebUrl(const std::string& url);

/// Whether the address names this machine.
bool IsLoopbackUrl(const std::string& url);

/// The address ending in "/", ready for file names to be appended; none when it is not a web address.
std::optional<std::string> AsFolderUrl(const std::string& url);

}  // namespace hexfront::platform
