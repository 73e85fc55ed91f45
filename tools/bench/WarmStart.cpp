/*
 * Measures the CPU time of a second start. MeasureWarmStart installs a game in a scratch folder,
 * then runs this same program with --start-in, which leads to StartToTitle in the child process.
 * Only the child's time counts, not that of the installation.
 */
#include <sys/resource.h>

#include "bench/Figures.h"
#include "bench/Viewer.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "platform/Process.h"
#include "platform/storage/ScratchFolder.h"

namespace hexfront::bench {
namespace {

double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

void StartToTitle(const std::string& dataFolder) {
    constexpr int kPatience = 3000;
    Game game({.options = {.dataFolder = dataFolder}, .clock = drive::Driver::DefaultClock()});
    Viewer viewer(game);
    for (int frame = 0; drive::ScreenName() != "Title"; ++frame) {
        if (frame == kPatience) throw drive::Failure("the title did not come by itself");
        viewer.Watch(1);
    }
    // Its pictures arrive in the frames that follow.
    viewer.Watch(15);
}

Figures MeasureWarmStart() {
    const platform::ScratchFolder data;
    {
        // The block ends the first game before the child opens the same folder.
        Game game({.options = {.dataFolder = data.Path()}, .clock = drive::Driver::DefaultClock()});
        drive::Driver(game, 0).AcceptDownload();
    }
    // The system adds up all children that have ended and been waited for, so only the difference
    // belongs to this one.
    const double before = ChildrenCpuSeconds();
    const platform::ProcessResult result =
        platform::RunProcess({std::filesystem::read_symlink("/proc/self/exe"), "--start-in", data.Path()});
    if (result.exitCode != 0) throw drive::Failure("the second start failed: " + result.output);
    return {{"warm_start_cpu_s", ChildrenCpuSeconds() - before}};
}

}  // namespace hexfront::bench
