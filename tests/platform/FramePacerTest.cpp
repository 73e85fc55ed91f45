/*
 * Checks the pacer against a clock that moves when told to, so a hundred seconds of frames run in
 * no time and come out exact. The pacer is given two callbacks, one to read the time and one to
 * sleep until it is due, and both act on the same FakeTime that a test moves on to play a frame's
 * work. The tests then compare what AwaitFrame returns with where that clock stands.
 */
#include <gmock/gmock.h>

#include "platform/FramePacer.h"

namespace hexfront::platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// Time that passes only when the game works or the pacer sleeps.
class FakeTime {
public:
    // Both callbacks keep a pointer to this object, so it must outlive the pacer and stay where it
    // is.
    FramePacer MakePacer() {
        return FramePacer({.now = [this] { return m_now; },
                           .sleepUntil =
                               [this](Clock::time_point due) {
                                   ++sleeps;
                                   // A due time already past must not turn the clock back.
                                   m_now = std::max(m_now, due);
                               }});
    }

    void Work(Clock::duration duration) { m_now += duration; }
    Clock::duration SinceStart() const { return m_now - Clock::time_point(); }

    int sleeps = 0;

private:
    Clock::time_point m_now{};
};

std::chrono::duration<double> Seconds(Clock::duration duration) {
    return duration;
}

TEST(FramePacer, HoldsEachRateWithoutDriftingWhateverAFrameCosts) {
    for (const int rate : {15, 30, 60}) {
        for (const std::chrono::milliseconds work : {0ms, 1ms, 10ms}) {
            SCOPED_TRACE(testing::Message() << rate << " a second, working " << work.count() << " ms");
            FakeTime time;
            FramePacer pacer = time.MakePacer();
            const int frames = rate * 100;
            double reported = 0;
            for (int frame = 0; frame < frames; ++frame) {
                // The first call waits a step too, so rate * 100 calls end at exactly 100 s. The
                // work after the last call comes on top, which is why it is taken off below.
                reported += pacer.AwaitFrame(rate);
                time.Work(work);
            }
            // A hundred seconds to the nanosecond, and the frame times that the game was told add up to them.
            EXPECT_EQ(time.SinceStart() - work, 100s);
            EXPECT_NEAR(reported, 100, 1e-3);
            EXPECT_EQ(time.sleeps, frames) << "one sleep a frame, and no waiting in a loop";
        }
    }
}

TEST(FramePacer, ALateFrameIsNotMadeUpForWithHurriedOnes) {
    FakeTime time;
    FramePacer pacer = time.MakePacer();
    const Clock::duration step = Clock::duration(1s) / 30;
    pacer.AwaitFrame(30);
    time.Work(step * 5 / 2);
    EXPECT_NEAR(pacer.AwaitFrame(30), Seconds(step * 5 / 2).count(), 1e-6) << "begins as soon as it can";

    // The steps begin again from the late frame, a whole step apart.
    const Clock::duration late = time.SinceStart();
    for (int frame = 1; frame <= 3; ++frame) {
        time.Work(1ms);
        EXPECT_NEAR(pacer.AwaitFrame(30), Seconds(step).count(), 1e-6);
        // Multiplying before dividing loses no fraction: three steps make exactly 100 ms, while
        // three times the truncated step falls just short.
        EXPECT_EQ(time.SinceStart(), late + Clock::duration(1s) * frame / 30);
    }
}

TEST(FramePacer, TakesANewRateFromTheNextFrame) {
    FakeTime time;
    FramePacer pacer = time.MakePacer();
    pacer.AwaitFrame(60);
    EXPECT_NEAR(pacer.AwaitFrame(60), 1.0 / 60, 1e-6);
    // The rate passed in governs the very wait it is passed to, with no frame left at the old
    // rate.
    EXPECT_NEAR(pacer.AwaitFrame(15), 1.0 / 15, 1e-6);
    EXPECT_NEAR(pacer.AwaitFrame(0), 1.0, 1e-6) << "a rate below one is one a second";
}

}  // namespace
}  // namespace hexfront::platform
