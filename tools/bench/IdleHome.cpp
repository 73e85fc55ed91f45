#include "bench/Figures.h"
#include "bench/Playthrough.h"

namespace hexfront::bench {

Figures MeasureIdleHome() {
    Playthrough playthrough;
    const auto frame = [&game = playthrough.GetGame()] {
        game.Frame(drive::Driver::kFrameSeconds);
        game.Draw();
    };
    FrameCosts::Measure(30, frame);
    // Long enough for the clock to turn a minute.
    return {{"idle_allocs_per_frame", FrameCosts::Measure(2000, frame).allocationsPerFrame}};
}

}  // namespace hexfront::bench
