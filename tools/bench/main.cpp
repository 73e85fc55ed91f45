/*
 * Runs the measurements in a fixed order and prints their figures, or, with --start-in, only
 * brings an installed game to its title. The warm start launches the second form as a child
 * process, so the option's name must match the one used there.
 */
#include <fmt/core.h>

#include "bench/Figures.h"
#include "engine/data/Json.h"
#include "platform/CommandLine.h"

namespace hexfront::bench {
namespace {

// The peak memory comes first, as it would include that of whatever ran before it.
constexpr Figures (*kMeasurements[])() = {MeasurePeakMemory, MeasureCrowd,       MeasureIdleHome,
                                          MeasurePacing,     MeasureBattle,      MeasureWarmStart,
                                          MeasureLeaks,      MeasureServerFolder};

int Report(bool isJson) {
    // Plain lines appear as each measurement ends, while JSON waits for the last one, so that the
    // output is a single object.
    Value object;
    for (const auto measure : kMeasurements) {
        for (const Figure& figure : measure()) {
            object.Set(figure.name, figure.value);
            if (!isJson) fmt::print("{:<28}{:>10.3f}\n", figure.name, figure.value);
        }
    }
    if (isJson) fmt::print("{}\n", WriteJson(object));
    return 0;
}

}  // namespace
}  // namespace hexfront::bench

int main(int argc, char** argv) {
    hexfront::platform::CommandLine commandLine("hexfront-bench",
                                                "Measures the game's speed, without rasterising.");
    bool isJson = false;
    commandLine.AddFlag("--json", "prints the figures as one JSON object", isJson);
    std::string dataFolder;
    commandLine.AddOption("--start-in", "DIR", "only starts the game installed there, as far as the title",
                          [&](const std::string& value) {
                              dataFolder = value;
                              // An empty DIR answers false, because an empty folder below means
                              // that the option was not given.
                              return !value.empty();
                          });
    return commandLine.Run(argc, argv, [&] {
        if (dataFolder.empty()) return hexfront::bench::Report(isJson);
        hexfront::bench::StartToTitle(dataFolder);
        return 0;
    });
}
