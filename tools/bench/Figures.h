#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hexfront::bench {

struct Figure {
    std::string name;
    double value = 0;
};

using Figures = std::vector<Figure>;

/// What a stretch of frames cost.
struct FrameCosts {
    /// Runs `frame` that many times, and times each by the processor time of this thread, so that other work
    /// on the machine does not count.
    static FrameCosts Measure(int count, const std::function<void()>& frame);

    double MeanMs() const;
    double PercentileMs(double percent) const;

    std::vector<double> milliseconds;
    double allocationsPerFrame = 0;
};

/// The heap allocations that this thread has made so far.
std::size_t AllocationCount();

/// 2,000 live objects with 500 moving sprites and 200 tasks.
Figures MeasureCrowd();

/// The home screen of a new player, left alone.
Figures MeasureIdleHome();

/// The home screen of a new player in the window's loop at 15, 30 and 60 frames a second, without the window:
/// the frames it made a second, the share of a processor that the whole process took, and the furthest that
/// a frame began from its step.
Figures MeasurePacing();

/// Six allies against an enemy from every spawn cell of the largest board, none of whom can fall.
Figures MeasureBattle();

/// The processor time of a new process that starts an up-to-date installation and shows the title.
Figures MeasureWarmStart();
/// What that process does.
void StartToTitle(const std::string& dataFolder);

/// The objects and tasks left behind by 200 screen changes and 20 battles.
Figures MeasureLeaks();

/// The most memory that this process has held, once it has installed the game and shown every screen and
/// every stand picture with their textures decoded. It runs without sound.
Figures MeasurePeakMemory();

Figures MeasureServerFolder();

}  // namespace hexfront::bench
