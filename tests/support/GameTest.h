#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/Prelude.h"
#include "support/TempFolder.h"

namespace hexfront {

/// Commands that begin, after `accept`, as a new player, "テスト", who skips the tutorial, and end once home
/// is shown.
inline constexpr const char* kNewPlayerToHome = R"(tap StartButton
    tap AgreeButton
    tap InputField
    type テスト
    tap EnterButton
    tap r
    until screen Home
)";

/// The script `tests/routes/NAME.txt` as far as the line that begins with `end`, or all of it; empty when
/// there is no such route.
std::string RouteScript(std::string_view name, std::string_view end = "");

/// A whole number that the environment sets for a longer run, or `otherwise`.
int NumberFromEnvironment(const char* name, int otherwise);

/// The whole game on the packed content, with a data folder of its own, played through the driver. An error
/// line that the test has not taken fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game as `m_setup` says, after quitting the one that is running. The data folder stays, and
    /// the clock goes on.
    void Launch();
    /// The same, and runs to the title, or to `scene` as `--scene` would.
    void Boot(const std::string& scene = "");
    /// Begins as a new player, "テスト", who skips the tutorial, and ends on the home screen once it answers.
    void BootToHome();
    /// Starts the game again, and logs the same player in as far as that screen.
    void Relogin(const std::string& screen = "Home");
    void Quit();

    /// Runs driver commands, one a line, and answers what they print. One that fails ends the test.
    std::string Drive(const std::string& script);

    /// The error and exception lines since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    /// Has the next launch serve a folder of the test's own, which begins as a copy of the packed one.
    void UseOwnServerFolder();
    /// Has that folder's manifest give this resource version, for the same packages.
    void SetManifestVersion(int version);

    /// Called when a game has been made, before its first frame.
    virtual void Launched() {}

    TempFolder m_data;
    TempFolder m_serverFolder;
    Game::Setup m_setup;
    /// Every line of the log.
    std::vector<std::string> m_log;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<drive::Driver> m_driver;

private:
    std::vector<std::string> m_errors;
};

}  // namespace hexfront
