/*
 * Reads the options into one Settings, plays a whole Campaign with them and logs to the standard
 * output. The exit code is 0 if the run was complete and 1 if not, so that a calling script can
 * tell.
 */
#include <iostream>

#include "bot/Campaign.h"
#include "engine/core/Strings.h"
#include "platform/CommandLine.h"

int main(int argc, char** argv) {
    hexfront::platform::CommandLine commandLine(
        "hexfront-bot",
        "Plays a new game from the tutorial to the last quest as a player would, and tells how it went.");
    hexfront::bot::Settings settings;
    commandLine.AddOption("--seed", "N", "seeds the game's dice", [&](const std::string& value) {
        // Text that is no number leaves 0 in the seed, but the false answer reports the option as
        // bad.
        const std::optional<int> seed = hexfront::ParseInt(value);
        settings.seed = static_cast<std::uint64_t>(seed.value_or(0));
        return seed.has_value();
    });
    commandLine.AddOption("--quests", "ID,...", "clears only these quests", [&](const std::string& value) {
        for (const std::string_view part : hexfront::Split(value, ',')) {
            const std::optional<int> id = hexfront::ParseInt(part);
            if (!id) return false;
            // Ids are added to those already there, so giving the option twice joins both lists.
            settings.quests.push_back(*id);
        }
        return !settings.quests.empty();
    });
    // A count of chapters, from the first.
    const auto chapters = [](int& into) {
        // `into` refers to the field of `settings` itself, which therefore has to outlive the
        // parsing.
        return [&into](const std::string& value) {
            const std::optional<int> count = hexfront::ParseInt(value);
            into = count.value_or(0);
            // Zero is a valid count and means no chapters; negative ones are refused.
            return count.has_value() && *count >= 0;
        };
    };
    commandLine.AddOption("--starters", "N",
                          "the first N chapters are fought only by the tutorial's units, without growth (1)",
                          chapters(settings.starterChapters));
    commandLine.AddOption("--grown-starters", "N",
                          "the first N chapters are fought only by the tutorial's units, which may grow (0)",
                          chapters(settings.grownStarterChapters));
    // The campaign is made inside the callback, because `settings` is filled only by the parsing.
    return commandLine.Run(argc, argv, [&] {
        hexfront::bot::Campaign campaign(settings, std::cout);
        return campaign.Run().isComplete ? 0 : 1;
    });
}
