#include <iostream>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "support/FitChecks.h"
#include "support/FlakyServer.h"
#include "support/GameTest.h"
#include "support/WayHome.h"

// A monkey plays on a server that fails at random, from saves at three stages of the game; afterwards a
// player must always find the way home, and the save must load. A run of the monkey's length, and more seeds,
// come from HEXFRONT_MONKEY_ACTIONS and HEXFRONT_MONKEY_SEEDS.
namespace hexfront {
namespace {

enum class Save { NewPlayer, MidTutorial, Veteran };

void PrintTo(Save save, std::ostream* out) {
    *out << EnumName(save);
}

/// After the tutorial: the gifts, a draw of ten and two new units.
constexpr const char* kVeteranRoute = R"(
    tap-event HomeScene
    until screen Home
    tap GiftButton
    tap ReceiveButton
    tap EnterButton
    tap-text 副官の夏服
    tap ReceiveButton
    tap EnterButton
    tap GetPanel
    tap-event HomeScene
    tap GachaButton
    tap TenthGachaButton
    tap r
    tap CloseResultButton
    tap UnitCreateButton
    tap PartsRow
    tap CreateButton
    tap GetPanel
    tap PartsRow
    tap CreateButton
    tap GetPanel
    tap-event HomeScene
    until screen Home
    wait 0.5)";

class MonkeyOnAFailingServer : public GameTest, public testing::WithParamInterface<std::tuple<Save, int>> {
protected:
    ~MonkeyOnAFailingServer() override { Quit(); }

    // What led up to a failure.
    void TearDown() override {
        if (!HasFailure()) return;
        constexpr std::size_t kTail = 60;
        for (std::size_t line = m_log.size() - std::min(m_log.size(), kTail); line < m_log.size(); ++line) {
            std::cerr << m_log[line] << '\n';
        }
    }

    void Launched() override {
        if (m_server) m_server->Afflict(*m_game);
    }

    /// Plays the real game, with a sound server, to the stage of the save.
    void MakeSave(Save save) {
        if (save == Save::NewPlayer) return;
        Launch();
        Drive(save == Save::MidTutorial ? RouteScript("tutorial", "# The second fights by itself.")
                                        : RouteScript("tutorial") + kVeteranRoute);
        Quit();
    }

    /// Logs in to the save; a new player is left at the title.
    void OpenSave(Save save) {
        if (save == Save::NewPlayer) return Boot();
        Relogin(save == Save::MidTutorial ? "Battle" : "Home");
    }

    /// The monkey's actions, in spells between which the server may go down or come back.
    void Romp(int actions) {
        constexpr int kSpell = 25;
        for (int done = 0; done < actions; done += kSpell) {
            m_server->ChangeWeather(*m_game);
            m_driver->Monkey(std::min(kSpell, actions - done));
            ExpectOnlyErrorsThatTheGameMeans();
        }
        m_server->EndOutage(*m_game);
    }

    void ExpectOnlyErrorsThatTheGameMeans() {
        // The service logs a purchase that it refuses, and an endless battle that had no platoon.
        for (const std::string& error : TakeErrors()) {
            EXPECT_TRUE(error.starts_with("cant buy") || error == "No Platoon Data") << error;
        }
    }

    std::optional<FlakyServer> m_server;
};

TEST_P(MonkeyOnAFailingServer, BreaksNothingAndAlwaysFindsItsWayHome) {
    const auto [save, seed] = GetParam();
    MakeSave(save);
    // Requests may also be left to take their time, over many frames, as they do in play.
    if (NumberFromEnvironment("HEXFRONT_MONKEY_REAL_TIME", 0) != 0) {
        m_setup.finishesRequests = false;
        m_setup.requestPatience = std::chrono::milliseconds(33);
    }
    OpenSave(save);
    m_setup.seed = static_cast<std::uint64_t>(seed);
    Random::Seed(m_setup.seed);
    m_driver = std::make_unique<drive::Driver>(*m_game, m_setup.seed);
    m_server.emplace(m_setup.seed);
    m_server->Afflict(*m_game);
    // Every other run has the game's day change under the monkey's hands.
    if ((static_cast<int>(save) + seed) % 2 == 1) {
        const DateTime now = m_game->Clock().Now();
        m_game->Clock().MoveOn(DateTime(now.Year(), now.Month(), now.Day() + 1, 4, 50) - now);
    }

    const int actions = NumberFromEnvironment("HEXFRONT_MONKEY_ACTIONS", 500);
    Romp(actions);
    FindTheWayHome(*m_driver);
    ExpectOnlyErrorsThatTheGameMeans();
    std::cout << fmt::format("{} actions; of {} requests, ", actions, m_server->Requests());
    for (const auto& [fault, count] : m_server->Dealt())
        std::cout << fmt::format("{} {}, ", EnumName(fault), count);
    std::cout << m_server->Outages() << " outages\n";

    // The game starts again, and the same player comes home.
    Launch();
    FindTheWayHome(*m_driver, Player::Known);
    ExpectOnlyErrorsThatTheGameMeans();
}

std::string RunName(const testing::TestParamInfo<std::tuple<Save, int>>& run) {
    return fmt::format("{}_{}", EnumName(std::get<0>(run.param)), std::get<1>(run.param));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOnAFailingServer,
                         testing::Combine(testing::Values(Save::NewPlayer, Save::MidTutorial, Save::Veteran),
                                          testing::Range(1, 1 + NumberFromEnvironment("HEXFRONT_MONKEY_SEEDS",
                                                                                      1))),
                         RunName);

// On a sound server, somewhat longer.
class Monkey : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndLeavesASaveThatLeadsHome) {
    m_setup.seed = static_cast<std::uint64_t>(GetParam());
    BootToHome();
    Drive("monkey 1500");
    for (const std::string& error : TakeErrors()) EXPECT_TRUE(IsAnErrorThatTheGameLogs(error)) << error;
    Relogin();
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values(1, 2, 3));

}  // namespace
}  // namespace hexfront
