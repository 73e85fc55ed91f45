/*
 * Checks how command lines are read, first in this process with the shared options beside a
 * program's own, then by running the built programs. RunProgram starts those without a display, so
 * that they end at a refusal or at the help text, and the tests judge the exit code and the
 * output.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "app/Options.h"
#include "engine/core/Strings.h"
#include "platform/Process.h"

namespace hexfront {
namespace {

using testing::HasSubstr;

/// Runs one of the built programs on a machine without a display.
platform::ProcessResult RunProgram(const std::string& line) {
    // env drops the display variables and changes to the build folder, where ./hexfront is then
    // found. It also takes assignments at the start of a line, such as DISPLAY=:4711.
    std::vector<std::string> words{"env", "-uDISPLAY",     "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER",
                                   "-C",  HEXFRONT_BIN_DIR};
    // The line is cut at spaces, so no argument in it can hold one.
    for (const std::string& word : Split(line, ' ')) words.push_back(word);
    return platform::RunProcess(words);
}

TEST(Options, AreReadInAnyOrderBesideAProgramsOwn) {
    Options options;
    std::string script;
    bool isQuiet = false;
    platform::CommandLine commandLine("test", "");
    options.AddTo(commandLine);
    commandLine.AddFlag("--quiet", "", isQuiet);
    commandLine.AddArgument("SCRIPT", platform::CommandLine::Need::Optional, "", platform::Into(script));
    // The script's name stands between two options and must still be taken as SCRIPT.
    commandLine.Parse(
        Split("--size 2400x1080 --quiet route --server http://a:81 --scene Map --data-dir d", ' '));

    EXPECT_EQ(options.size, Vec2i(2400, 1080));
    // The address was given without the slash at its end.
    EXPECT_EQ(options.serverUrl, "http://a:81/");
    EXPECT_EQ(options.scene, "Map");
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(script, "route");
    EXPECT_TRUE(isQuiet);
}

// The cases cover values just out of range too: 65536 is one more than the highest port.
TEST(Programs, RefuseWithOneClearLine) {
    const struct {
        const char* line;
        const char* reason;
    } cases[]{
        {"./hexfront", "hexfront: there is no display"},
        {"DISPLAY=:4711 ./hexfront", "hexfront: cannot open the display"},
        {"./hexfront --fast", "unknown option --fast"},
        {"./hexfront now", "unexpected argument \"now\""},
        {"./hexfront --scene", "--scene lacks its NAME"},
        {"./hexfront --size 1600", "\"1600\" does not fit --size WxH"},
        {"./hexfront --size 0x900", "--size"},
        {"./hexfront --size 1600x99999", "--size"},
        {"./hexfront --server file:///srv", "--server"},
        {"./hexfront-serve", "hexfront-serve: ROOT is missing"},
        {"./hexfront-serve nowhere", "there is no folder nowhere"},
        {"./hexfront-serve . --port 65536", "--port"},
    };
    for (const auto& c : cases) {
        const platform::ProcessResult result = RunProgram(c.line);
        EXPECT_EQ(result.exitCode, 1) << c.line;
        EXPECT_THAT(result.output, HasSubstr(c.reason));
        // A single line break means that the reason stands alone, with no usage text around it.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

TEST(Programs, HelpNeedsNoDisplay) {
    const platform::ProcessResult result = RunProgram("./hexfront --help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.output,
                HasSubstr("hexfront [--data-dir DIR] [--server URL] [--scene NAME] [--size WxH]"));
}

}  // namespace
}  // namespace hexfront
