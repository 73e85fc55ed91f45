#pragma once

#include <cstdint>
#include <string>

// A zip file's records say more about an entry than its bytes do, and a hostile one can say it falsely.
namespace hexfront::zipfault {

/// The same file, but its records say that every entry inflates to `size` bytes.
std::string ClaimSize(std::string zip, std::uint32_t size);

/// The same file, but every entry is marked as a link, whose bytes are the path that it points to.
std::string MarkAsLinks(std::string zip);

}  // namespace hexfront::zipfault
