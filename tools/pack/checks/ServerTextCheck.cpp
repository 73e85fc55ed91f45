/*
 * Measures the texts that come from the server against the limits in the game's own headers. Each
 * server file is held to a size in bytes, then the shown pages, the msg of response.txt and the
 * gift list are held to limits of their own. A file that is absent, or that does not parse where
 * it is read as JSON, is passed over here without a problem.
 */
#include <fmt/core.h>

#include "engine/core/Utf8.h"
#include "engine/data/Json.h"
#include "engine/host/Http.h"
#include "pack/Yaml.h"
#include "pack/checks/Checks.h"
#include "player/GiftItemData.h"
#include "player/ResponseData.h"
#include "player/ServerTexts.h"

namespace hexfront::pack {
namespace {

/// The pages that the game shows as they come.
constexpr const char* kPages[]{"news_txt.txt", "privacypolicy_txt.txt", "termofservice_txt.txt"};

// Counts characters by comparing bytes: the text is too long when cutting it to its first
// `characters` characters leaves fewer bytes than before. With a limit of 3, "abcd" is cut to 3
// bytes of 4 and so is longer, while "abc" comes back whole.
bool IsLongerThan(std::string_view text, int characters) {
    return FirstCharacters(text, characters).size() < text.size();
}

void CheckGiftTexts(const Content::Text& file, Problems& problems) {
    const std::optional<GiftItemDatum> list = FromJson<GiftItemDatum>(file.bytes);
    if (!list) return;  // The economy check tells of it.
    const auto refuse = [&](const std::string& what) {
        problems.push_back({OriginOf(file.file), what + ", which the game would not show or keep"});
    };
    if (list->Items.size() > server_text::kMostGifts) {
        refuse(fmt::format("lists more than {} gifts", server_text::kMostGifts));
    }
    for (const std::string& key : list->Hashes) {
        // Keys are limited in bytes, titles and descriptions in characters, so a key with letters
        // outside ASCII reaches its limit after fewer of them.
        if (key.size() > server_text::kLongestGiftKey) {
            refuse(fmt::format("the key \"{}\" is longer than {} bytes", key, server_text::kLongestGiftKey));
        }
    }
    for (const GiftItemData& gift : list->Items) {
        if (IsLongerThan(gift.Title, server_text::kLongestGiftTitle)) {
            refuse(fmt::format("the title \"{}\" is longer than {} characters", gift.Title,
                               server_text::kLongestGiftTitle));
        }
        if (IsLongerThan(gift.Descript, server_text::kLongestGiftDescription)) {
            refuse(fmt::format("the description of \"{}\" is longer than {} characters", gift.Title,
                               server_text::kLongestGiftDescription));
        }
    }
}

}  // namespace

void CheckServerTexts(const Content& content, Problems& problems) {
    for (const auto& [name, text] : content.serverFiles) {
        if (text.bytes.size() > Http::kMaxTextBytes) {
            problems.push_back(
                {OriginOf(text.file),
                 fmt::format("is larger than the game reads, {} bytes at the most", Http::kMaxTextBytes)});
        }
    }
    // This limit is separate from the one in bytes, so one page can be reported for both.
    for (const char* page : kPages) {
        const auto found = content.serverFiles.find(page);
        if (found != content.serverFiles.end() &&
            IsLongerThan(found->second.bytes, server_text::kLongestPage)) {
            problems.push_back({OriginOf(found->second.file),
                                fmt::format("is longer than the {} characters that the game shows",
                                            server_text::kLongestPage)});
        }
    }
    if (const auto found = content.serverFiles.find("response.txt"); found != content.serverFiles.end()) {
        const std::optional<ResponseData> response = FromJson<ResponseData>(found->second.bytes);
        // Only msg is measured, and only if the whole response could be read.
        if (response && IsLongerThan(response->msg, server_text::kLongestPage)) {
            problems.push_back({OriginOf(found->second.file),
                                fmt::format("msg is longer than the {} characters that the game shows",
                                            server_text::kLongestPage)});
        }
    }
    if (const auto found = content.serverFiles.find("giftitems_txt.txt"); found != content.serverFiles.end())
        CheckGiftTexts(found->second, problems);
}

}  // namespace hexfront::pack
