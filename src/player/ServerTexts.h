#pragma once

#include <cstddef>

namespace hexfront::server_text {

// What the game takes of the texts that the server sends, for the player to read or for the save to keep.
// The packer holds our own server files to the same bounds.

/// A key received stays in the save while the server lists its gift. Ours are a dozen characters at most.
inline constexpr std::size_t kLongestGiftKey = 256;

/// The most characters of a gift's title and description that the gift box shows: as many as fit its row and
/// its window at their smallest type. The welcome gift's are 13 and 40.
inline constexpr int kLongestGiftTitle = 24;
inline constexpr int kLongestGiftDescription = 64;

/// The most gifts that the box offers at once, the first of the list. Their keys are all that the save keeps.
inline constexpr std::size_t kMostGifts = 100;

/// The most characters of a page that are shown: the news, the terms of service, the privacy policy and the
/// notice of the version check. Each of ours is under 500, and the window scrolls.
inline constexpr int kLongestPage = 4'000;

}  // namespace hexfront::server_text
