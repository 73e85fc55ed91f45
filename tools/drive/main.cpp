/*
 * Plays the game from a script of commands and turns the outcome into an exit code. Options are
 * parsed into one Arguments object owned by main. Play completes the setup from it, builds the
 * game and a driver on top, and feeds the driver from the script file or else standard input.
 * RunScript is given standard output, while errors go to standard error.
 */
#include <fstream>
#include <iostream>

#include "drive/Script.h"
#include "engine/core/Strings.h"
#include "platform/StartupError.h"
#include "platform/storage/ScratchFolder.h"

namespace hexfront::drive {
namespace {

// The option callbacks and the game's log callback hold references into this object, so it has to
// outlive the game.
struct Arguments {
    Game::Setup setup{.clock = Driver::DefaultClock()};
    std::ofstream log;
    std::ifstream script;
};

void AddTo(platform::CommandLine& commandLine, Arguments& arguments) {
    arguments.setup.options.AddTo(commandLine);
    commandLine.AddOption("--seed", "N", "seeds the game's dice and the monkey's",
                          [&](const std::string& value) {
                              const std::optional<int> seed = ParseInt(value);
                              // Text that does not parse stores 0, but the callback then returns
                              // false. A negative seed wraps around: -1 becomes
                              // 18446744073709551615.
                              arguments.setup.seed = static_cast<std::uint64_t>(seed.value_or(0));
                              return seed.has_value();
                          });
    commandLine.AddOption("--clock", "\"yyyy/MM/dd HH:mm:ss\"", "the time at which the run begins",
                          [&](const std::string& value) {
                              return (arguments.setup.clock = DateTime::Parse(value)).has_value();
                          });
    commandLine.AddOption("--log", "FILE", "writes the whole log there", [&](const std::string& value) {
        arguments.log.open(value);
        return arguments.log.is_open();
    });
    commandLine.AddArgument("SCRIPT", platform::CommandLine::Need::Optional,
                            "the commands; else standard input", [&](const std::string& value) {
                                arguments.script.open(value);
                                return arguments.script.is_open();
                            });
}

int Play(Arguments& arguments) {
    // A run that names no data folder must not play with the user's own save.
    const platform::ScratchFolder scratch;
    // The scratch folder is declared before the game, so it is destroyed after it.
    if (arguments.setup.options.dataFolder.empty()) arguments.setup.options.dataFolder = scratch.Path();
    arguments.setup.log = [&log = arguments.log](const LogMessage& message) {
        // std::endl flushes each line, so the log file is complete up to the last message even if
        // the run crashes.
        if (log.is_open()) log << LogLine(message) << std::endl;
        if (message.type >= LogType::Error) std::cerr << LogLine(message) << '\n';
    };

    Game game(arguments.setup);
    Driver driver(game, arguments.setup.seed);
    const auto failure =
        RunScript(driver, arguments.script.is_open() ? arguments.script : std::cin, std::cout);
    if (failure) std::cerr << "hexfront-drive: " << *failure << '\n';
    // A failure has to reach the exit code too, so that a calling script can tell.
    return failure ? 1 : 0;
}

}  // namespace
}  // namespace hexfront::drive

int main(int argc, char** argv) {
    using namespace hexfront;
    platform::CommandLine commandLine("hexfront-drive",
                                      "Plays Hexfront without a window, one command a line.");
    drive::Arguments arguments;
    drive::AddTo(commandLine, arguments);
    return commandLine.Run(argc, argv, [&arguments] { return drive::Play(arguments); });
}
