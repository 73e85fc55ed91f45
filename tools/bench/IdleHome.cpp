#include <sstream>

#include "bench/Figures.h"
#include "drive/Script.h"
#include "platform/storage/ScratchFolder.h"

namespace hexfront::bench {
namespace {

/// It waits out the greeting.
constexpr const char* kWayHome = R"(accept
tap StartButton
tap AgreeButton
tap EnterButton
tap r
until screen Home
wait 6)";

}  // namespace

Figures MeasureIdleHome() {
    const platform::ScratchFolder data;
    Game game({.options = {.dataFolder = data.Path()}, .clock = drive::Driver::DefaultClock()});
    drive::Driver driver(game, 0);
    std::istringstream script(kWayHome);
    std::ostringstream output;
    if (const auto failure = drive::RunScript(driver, script, output)) throw drive::Failure(*failure);

    const auto frame = [&game] {
        game.Frame(drive::Driver::kFrameSeconds);
        game.Draw();
    };
    FrameCosts::Measure(30, frame);
    // Long enough for the clock to turn a minute.
    return {{"idle_allocs_per_frame", FrameCosts::Measure(2000, frame).allocationsPerFrame}};
}

}  // namespace hexfront::bench
