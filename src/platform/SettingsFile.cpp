/*
 * Takes the settings file of the first folder that has one, decodes its JSON and brings the server
 * address into one form. A file that is found but cannot be used ends the search with an error;
 * later folders are not tried.
 */
#include "platform/SettingsFile.h"

#include "engine/data/Json.h"
#include "platform/StartupError.h"
#include "platform/net/Url.h"
#include "platform/storage/LocalDisk.h"

namespace hexfront::platform {
namespace {

// Adds the JSON keys for the fields of `Settings` and no data of its own, so returning it as plain
// `Settings` loses nothing.
struct StoredSettings : Settings {
    static void Describe(Fields<StoredSettings>& fields) {
        fields.Add("serverUrl", &Settings::serverUrl)
            .Add("socialUrl", &Settings::socialUrl)
            .Add("chatUrl", &Settings::chatUrl)
            .Add("bannerAdUnitId", &Settings::bannerAdUnitId)
            .Add("rewardedAdUnitId", &Settings::rewardedAdUnitId);
    }
};

Settings ReadFile(const std::filesystem::path& file) {
    const auto refusal = [&file](const std::string& reason) {
        return StartupError(file.string() + ": " + reason);
    };

    const std::optional<std::string> text = LocalDisk().Read(file);
    if (!text) throw refusal("cannot be read");
    const std::optional<Value> value = ParseJson(*text);
    if (!value) throw refusal("is not JSON");

    StoredSettings settings;
    Reader reader;
    Codec<StoredSettings>::Read(*value, settings, reader);
    // Only the first problem is named, which keeps the error short.
    if (!reader.problems.empty()) throw refusal(reader.problems.front().reason);

    // An empty address skips the check and stays empty; a given one is replaced by what
    // `AsFolderUrl` makes of it.
    if (!settings.serverUrl.empty()) {
        const std::optional<std::string> url = AsFolderUrl(settings.serverUrl);
        if (!url) throw refusal("serverUrl: expected an http or https address");
        settings.serverUrl = *url;
    }
    return settings;
}

}  // namespace

Settings ReadSettings(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / "settings.json";
        if (!LocalDisk().IsMissing(file)) return ReadFile(file);
    }
    return {};
}

}  // namespace hexfront::platform
