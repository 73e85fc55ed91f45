/*
 * Plays the whole game from a test by way of driver scripts. Launch makes the game and its driver
 * from m_setup, so changes to the setup take effect at the next launch. Quit takes both down but
 * keeps the folders and the clock, which lets Relogin find the same player again. Log lines pass
 * through the setup's callback into m_log, and errors also into a list that the destructor
 * reports.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "drive/Script.h"
#include "engine/core/Strings.h"

namespace hexfront {

std::string RouteScript(std::string_view name, std::string_view end) {
    std::ifstream route(fmt::format("{}/tests/routes/{}.txt", HEXFRONT_SOURCE_DIR, name));
    std::string script;
    for (std::string line; std::getline(route, line) && (end.empty() || !line.starts_with(end));) {
        script += line + "\n";
    }
    return script;
}

int NumberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    const std::optional<int> number = value != nullptr ? ParseInt(value) : std::nullopt;
    return number.value_or(otherwise);
}

GameTest::GameTest() {
    m_setup.options.dataFolder = m_data.Path();
    m_setup.clock = drive::Driver::DefaultClock();
    m_setup.log = [this](const LogMessage& message) {
        m_log.emplace_back(message.text);
        if (message.type >= LogType::Error) m_errors.emplace_back(message.text);
    };
}

GameTest::~GameTest() {
    // Quits first, so that errors logged on the way down are reported as well.
    Quit();
    for (const std::string& error : m_errors) ADD_FAILURE() << "unexpected error line: " << error;
}

void GameTest::Launch() {
    Quit();
    m_game = std::make_unique<Game>(m_setup);
    m_driver = std::make_unique<drive::Driver>(*m_game, m_setup.seed);
    Launched();
}

void GameTest::Boot(const std::string& scene) {
    // Set on each boot, so a plain Boot() also clears the scene of an earlier one.
    m_setup.options.scene = scene;
    Launch();
    Drive("accept");
}

void GameTest::BootToHome() {
    Boot();
    Drive(std::string(kNewPlayerToHome) + "wait 0.5");
}

void GameTest::Relogin(const std::string& screen) {
    Boot();
    Drive("tap StartButton\nuntil screen " + screen + "\nwait 0.5");
}

void GameTest::Quit() {
    // The time must be read while the game still exists; the next launch carries on from it.
    if (m_game) m_setup.clock = m_game->Clock().Now();
    // The driver was made on a reference to the game, so it goes first.
    m_driver.reset();
    m_game.reset();
}

std::string GameTest::Drive(const std::string& script) {
    return drive::RunScriptText(*m_driver, script);
}

void GameTest::UseOwnServerFolder() {
    // Copying does not overwrite, and throws on a file that is already there: call this once in a
    // test.
    std::filesystem::copy(m_setup.serverRoot, m_serverFolder.Path(),
                          std::filesystem::copy_options::recursive);
    m_setup.serverRoot = m_serverFolder.Path();
}

void GameTest::SetManifestVersion(int version) {
    const std::filesystem::path manifest = "AssetBundleData/Android/assets.txt";
    const std::string text = m_serverFolder.Read(manifest);
    // Replaces the first line and keeps the rest: "1\nprefabs,..." with version 7 becomes
    // "7\nprefabs,...". The test must have its own server folder by then.
    m_serverFolder.Write(manifest, std::to_string(version) + text.substr(text.find('\n')));
}

}  // namespace hexfront
