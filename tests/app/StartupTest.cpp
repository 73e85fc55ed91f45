/*
 * Starts the game in this process on a small temporary installation, and checks its first scene,
 * its clock, the order of its settings and its refusals. Tests change the Installation's setup or
 * files first and construct a Game afterwards, since a refusal is thrown by the constructor.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "platform/StartupError.h"
#include "platform/storage/DataFolderLock.h"
#include "support/TempFolder.h"

namespace hexfront {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A build and a data folder that hold just enough to start on.
struct Installation {
    // The data folder is only named here, not created, which lets a test put a plain file in its
    // place.
    Installation() {
        setup.options.dataFolder = folder / "data";
        setup.builtInFile = folder.WriteZip(
            "builtin.zip", {{"scenes/Boot.template", "{}"}, {"scenes/Editor.template", "{}"}});
        setup.serverRoot = folder.Write("server/news_txt.txt", "news").parent_path();
    }

    TempFolder folder;
    Game::Setup setup;
};

TEST(Game, OpensItsFirstSceneAndCanStartAgain) {
    Installation installation;
    std::vector<std::string> lines;
    installation.setup.log = [&lines](const LogMessage& message) { lines.push_back(LogLine(message)); };
    // Each round's game is destroyed before the next one is made.
    for (const std::string scene : {"", "Editor"}) {
        installation.setup.options.scene = scene;
        Game game(installation.setup);
        game.Frame(0.1F);
        EXPECT_EQ(Scenes::Current(), "Boot");
        Log::Error("heard");
        // Logging is left off for the next round, whose error is heard only if a new game turns it
        // on again.
        Log::SetEnabled(false);
    }
    EXPECT_THAT(lines, testing::ElementsAre("error: heard", "error: heard"));
}

TEST(Game, ARequestToItsOwnServerFinishesBeforeTheNextFrameOnTheGamesClock) {
    Installation installation;
    // Sixty frames of a thirtieth of a second take 04:59:58 to 05:00:00, and the 24 hours then
    // change only the date.
    installation.setup.clock = DateTime(2030, 3, 5, 4, 59, 58);
    Game game(installation.setup);
    for (int frame = 0; frame < 60; ++frame) game.Frame(1.F / 30);
    game.Clock().MoveOn(std::chrono::hours(24));
    EXPECT_EQ(Host::Get().Now().ToString(), "2030/03/06 05:00:00");

    const auto request = Host::Get().GetHttp().Get(Host::Get().GetSettings().serverUrl + "date.php");
    // This frame lasts a second, yet the answer must still bear the time from before it.
    game.Frame(1);
    EXPECT_EQ(request->Text(), "2030/03/06 05:00:00");
}

TEST(Game, TheOptionOverrulesTheDataFoldersSettingsAndThoseTheBuilds) {
    Installation installation;
    // Every call starts a new game, so that it meets the files written since the last one.
    const auto server = [&installation] {
        Game game(installation.setup);
        EXPECT_EQ(game.LocalServer(), nullptr);
        return game.GetHost().GetSettings().serverUrl;
    };
    // The sources are added from the weakest to the strongest and none is removed, so each new
    // address has to win over those before it.
    installation.folder.Write("settings.json", R"({"serverUrl": "https://build.example/game"})");
    EXPECT_EQ(server(), "https://build.example/game/");
    installation.folder.Write("data/settings.json", R"({"serverUrl": "http://data.example/"})");
    EXPECT_EQ(server(), "http://data.example/");
    installation.setup.options.serverUrl = "http://option.example/";
    EXPECT_EQ(server(), "http://option.example/");
}

// Both the type of the exception and a part of its message must match.
void ExpectRefusal(const Installation& installation, const std::string& reason) {
    EXPECT_THAT([&] { Game{installation.setup}; }, ThrowsMessage<platform::StartupError>(HasSubstr(reason)));
}

TEST(Game, SaysWhyItCannotStart) {
    const struct {
        const char* file;
        const char* bytes;
        const char* reason;
    } cases[]{
        {"builtin.zip", "half a file", "the built-in resources"},
        {"data", "a file in the way", "cannot create the data folder"},
        {"data/settings.json", "{", "settings.json: is not JSON"},
        {"data/settings.json", R"({"serverURL": ""})", "serverURL: unknown field"},
        {"data/settings.json", R"({"chatUrl": []})", "settings.json: chatUrl"},
        {"data/settings.json", R"({"serverUrl": "ftp://example.com/"})", "expected an http or https address"},
    };
    for (const auto& c : cases) {
        // A new installation for each case keeps the damage of one from hiding the reason of the
        // next.
        const Installation damaged;
        damaged.folder.Write(c.file, c.bytes);
        ExpectRefusal(damaged, c.reason);
    }

    Installation installation;
    installation.setup.options.scene = "Nowhere";
    ExpectRefusal(installation, "there is no scene \"Nowhere\"");
    // The setup still names the missing scene, so the expected reason also shows that the lock is
    // tried before the scene is looked up. The lock has to be held until the check is over.
    const platform::DataFolderLock otherGame(installation.setup.options.dataFolder);
    ExpectRefusal(installation, "another game is running");
}

}  // namespace
}  // namespace hexfront
