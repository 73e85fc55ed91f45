/*
 * Checks how scripts are played, both in the test's own process, where a faulty line throws a
 * drive::Failure, and in the separate hexfront-drive program, where it gives exit code 1 and
 * printed output. The program reads its script from a file in m_data, and the last frame's picture
 * is written there too. Runs are compared by their output joined with that picture's digest.
 */
#include <gmock/gmock.h>

#include "platform/Process.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Driving : public GameTest {
protected:
    /// Plays the script in the driver's own program, on a fresh installation.
    platform::ProcessResult RunProgram(const std::string& script, int seed = 0) const {
        return platform::RunProcess({HEXFRONT_BIN_DIR "/hexfront-drive", "--seed", std::to_string(seed),
                                     m_data.Write("script", script)});
    }
};

TEST_F(Driving, AFaultyLineIsNamedWithItsReason) {
    const std::pair<std::string, std::string> cases[]{
        {"dance", "there is no such command"},
        {"tap", "an argument is missing"},
        {"tap-at 10", "an argument is missing"},
        {"wait soon", "\"soon\" is not a number"},
        {"monkey 1.5", "\"1.5\" is not a whole number"},
        {"tap-event Dance", "\"Dance\" is not a button event"},
        {"key Any", "\"Any\" is not a key"},
        {"until dawn breaks", "expected screen, text or object"},
        {"wait 0 0", "there are too many arguments"},
        // The download question covers it.
        {"tap CacheButton", "it did not appear within 300 seconds"},
    };
    Launch();
    Drive("until text のダウンロードが必要です");
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Drive("# a comment\n\n" + c.first); },
                    ThrowsMessage<drive::Failure>(HasSubstr("line 3: " + c.first + ": " + c.second)));
    }
}

TEST_F(Driving, TheProgramStopsAtAFailureAndTellsWhatWasVisible) {
    const platform::ProcessResult result = RunProgram("until text はい # the question\ndance\ndump\n");
    EXPECT_EQ(result.exitCode, 1);
    // The dump comes after the faulty line, so its "buttons" key would appear only if the script
    // had run on.
    EXPECT_THAT(result.output, AllOf(HasSubstr("line 2: dance"), HasSubstr("のダウンロードが必要です"),
                                     testing::Not(HasSubstr("\"buttons\""))));
}

TEST_F(Driving, TheSameSeedAndInputGiveTheSameFrames) {
    const std::string script = R"(accept
        tap StartButton
        tap AgreeButton
        type テスト
        tap EnterButton
        tap r
        until screen Home
        monkey 100
        dump
        shot )" + (m_data / "last.png").string();
    const auto play = [&](int seed) {
        const platform::ProcessResult result = RunProgram(script, seed);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // Each run overwrites last.png, so it is digested before the next one starts.
        return result.output + pack::Md5(m_data.Read("last.png"));
    };
    const std::string first = play(1);
    EXPECT_EQ(play(1), first);
    // Without this, a seed that changed nothing would pass too.
    EXPECT_NE(play(2), first);
}

}  // namespace
}  // namespace hexfront
