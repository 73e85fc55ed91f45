/*
 * Falsifies zip archives by overwriting header fields in place. No byte is added or removed, so
 * the offsets recorded in the archive still hold, and the entries' data stays as it was.
 */
#include "support/ZipFaults.h"

#include <string_view>

#include <sys/stat.h>

namespace hexfront::zipfault {
namespace {

constexpr std::string_view kLocalRecord{"PK\3\4"};
constexpr std::string_view kCentralRecord{"PK\1\2"};

void Put(std::string& zip, std::size_t at, std::uint32_t value, int bytes = 4) {
    // Zip fields are little-endian: 0x1234 is written as 34 12 00 00.
    for (int i = 0; i < bytes; ++i)
        zip[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

/// Calls `change` with the place of every record of that kind. Our test files hold no such bytes elsewhere.
template <class Change>
void ForEachRecord(std::string& zip, std::string_view signature, Change change) {
    for (std::size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1))
        change(at);
}

}  // namespace

std::string ClaimSize(std::string zip, std::uint32_t size) {
    constexpr std::size_t kLocalSize = 22;
    constexpr std::size_t kCentralSize = 24;
    // An entry's size stands in its local and its central record, so both are changed to tell the
    // same story.
    ForEachRecord(zip, kLocalRecord, [&](std::size_t at) { Put(zip, at + kLocalSize, size); });
    ForEachRecord(zip, kCentralRecord, [&](std::size_t at) { Put(zip, at + kCentralSize, size); });
    return zip;
}

std::string MarkAsLinks(std::string zip) {
    constexpr std::size_t kMadeOnSystem = 5;
    constexpr std::size_t kAttributes = 38;
    constexpr std::uint32_t kUnix = 3;
    // The upper half of the attributes is a Unix mode only when the system byte says Unix, so both
    // are set. The mode 0120777 is 0xA1FF, which gives 0xA1FF0000.
    ForEachRecord(zip, kCentralRecord, [&](std::size_t at) {
        Put(zip, at + kMadeOnSystem, kUnix, 1);
        Put(zip, at + kAttributes, std::uint32_t{S_IFLNK | 0777U} << 16U);
    });
    return zip;
}

}  // namespace hexfront::zipfault
