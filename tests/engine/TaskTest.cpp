/*
 * Runs coroutine tasks under an owning component and checks when they start, how an awaited task
 * hands control back, and what ends them early. The coroutines write into a diary, so the order of
 * its lines is the evidence. Run starts a task on m_owner, and RunFrames then moves it on.
 * Callbacks name a referent: m_test where they should last as long as the fixture, m_owner where
 * they should die with it.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes its name in the diary when the task that holds it ends, by whatever road.
struct Farewell {
    ~Farewell() { diary->push_back(name); }

    Diary* diary;
    std::string name;
};

// Takes the name by value because the coroutine outlives the call, and a reference to a temporary
// would dangle after the first wait.
Task NoteEachFrame(Diary* diary, std::string name, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        diary->push_back(name);
        co_await NextFrame();
    }
}

// An exception from first leaves through the co_await, so next runs only after a normal end.
Task Then(Task first, Action next) {
    co_await std::move(first);
    next();
}

template <class Wait>
Task WaitFor(Wait wait) {
    co_await wait;
}

class Tasks : public EngineTest {
protected:
    Action Note(std::string line) {
        return {&m_test, [this, line] { m_diary.push_back(line); }};
    }

    // Clears the stage while m_diary still exists; a task destroyed after it would write its
    // farewell into a dead vector.
    ~Tasks() override { Stage::Get().Clear(); }

    Referent m_test;
    Diary m_diary;
    Ref<Component> m_owner = Object::Create("Owner")->Add<Component>();
};

TEST_F(Tasks, BeginAtOnceResumeInOrderAndReturnToTheirWaiterInTheSameStep) {
    m_owner->Run(Then(NoteEachFrame(&m_diary, "a", 1), Note("a done")));
    m_owner->Run(NoteEachFrame(&m_diary, "b", 3));
    m_owner->Run(NoteEachFrame(&m_diary, "c", 2));
    EXPECT_THAT(std::exchange(m_diary, {}), ElementsAre("a", "b", "c"));
    // Task a finds its loop over, and Then goes on within the same step, so "a done" comes before
    // the lines of b and c.
    RunFrames();
    EXPECT_THAT(m_diary, ElementsAre("a done", "b", "c"));
    RunFrames(2);
    EXPECT_EQ(Scheduler::Get().TaskCount(), 0);
}

TEST_F(Tasks, OneStartedDuringAFrameGetsItsSecondStepInTheNext) {
    const Action startAnother{&m_test, [this] { m_owner->Run(NoteEachFrame(&m_diary, "late", 5)); }};
    m_owner->Run(Then(WaitFor(NextFrame()), startAnother));
    RunFrames();
    EXPECT_EQ(m_diary.size(), 1);
    RunFrames();
    EXPECT_EQ(m_diary.size(), 2);
}

TEST_F(Tasks, WaitInScaledSeconds) {
    // The counts fit frames of a thirtieth of a second: at scale 0.4, half a scaled second takes
    // 1.25 real ones, or 37.5 frames, rounded up to 38.
    for (const auto& [scale, frames] : {std::pair{1.F, 15}, {0.4F, 38}, {2.F, 8}}) {
        Time::SetScale(scale);
        const TaskHandle task = m_owner->Run(WaitFor(Seconds(0.5F)));
        RunFrames(frames - 1);
        EXPECT_TRUE(task.IsRunning()) << scale;
        RunFrames();
        EXPECT_FALSE(task.IsRunning()) << scale;
    }
}

Task HoldForEver(Diary* diary, std::string name, Task inner) {
    const Farewell farewell{diary, std::move(name)};
    co_await std::move(inner);
}

TEST_F(Tasks, EndWithTheirOwnerAndCleanUpInnermostFirst) {
    const auto start = [this] {
        return m_owner->Run(
            HoldForEver(&m_diary, "outer", HoldForEver(&m_diary, "inner", WaitFor(Seconds(99)))));
    };
    const TaskHandle hidden = start();
    // Disabling the component leaves its tasks running; hiding the object ends them at once.
    m_owner->SetEnabled(false);
    EXPECT_TRUE(hidden.IsRunning());
    m_owner->SetActive(false);
    EXPECT_FALSE(hidden.IsRunning());
    EXPECT_THAT(std::exchange(m_diary, {}), ElementsAre("inner", "outer"));

    // The refused task never enters its body and so leaves no farewell, which is why the diary
    // ends up with one pair of lines.
    EXPECT_FALSE(start().IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("Component cannot run a task while Owner is hidden"));

    m_owner->SetActive(true);
    const TaskHandle destroyed = start();
    m_owner->GetObject().Destroy();
    // Destroy takes hold in the next frame, so the task is still running here.
    EXPECT_TRUE(destroyed.IsRunning());
    RunFrames();
    EXPECT_FALSE(destroyed.IsRunning());
    EXPECT_THAT(m_diary, ElementsAre("inner", "outer"));
}

Task StopMidStep(Diary* diary, Action stop) {
    const Farewell farewell{diary, "cleaned up"};
    // This wait lets Run return and the handle be assigned before stop() is called through it.
    co_await NextFrame();
    // A coroutine cannot be destroyed while it is executing, so the stop takes hold at the next
    // wait: the line after it is written, the one beyond the wait is not.
    stop();
    diary->push_back("ran on to the wait");
    co_await NextFrame();
    diary->push_back("ran past the wait");
}

TEST_F(Tasks, MayStopThemselvesTheirWaiterOrTheirOwner) {
    TaskHandle handle;
    const Action stops[]{
        {&m_test, [&] { handle.Stop(); }},
        {&m_test, [&] { m_owner->StopTasks(); }},
        {&m_test, [&] { m_owner->SetActive(false); }},
    };
    for (const Action& stop : stops) {
        for (const bool isAwaited : {false, true}) {
            // The third stop hides the owner, and a hidden owner refuses new tasks.
            m_owner->SetActive(true);
            Task task = StopMidStep(&m_diary, stop);
            handle =
                m_owner->Run(isAwaited ? Then(std::move(task), Note("waiter went on")) : std::move(task));
            RunFrames(3);
            EXPECT_THAT(std::exchange(m_diary, {}), ElementsAre("ran on to the wait", "cleaned up"));
        }
    }
}

TaskOf<int> One() {
    co_return 1;
}

Task CountTo(int goal, int* count) {
    while (*count < goal) *count += co_await One();
}

TEST_F(Tasks, AHundredThousandAwaitsThatEndAtOnceTakeOneStepAndNoStack) {
    int count = 0;
    // One() ends without waiting. If each return to the waiter nested another call, 100,000 of
    // them would overflow the stack.
    EXPECT_FALSE(m_owner->Run(CountTo(100'000, &count)).IsRunning());
    EXPECT_EQ(count, 100'000);
}

Task Ask(Diary* diary, Callback<std::string>* reply) {
    // The answer lives in the coroutine's frame, so the reply handed out turns false once the
    // owner's end destroys that frame.
    Answer<std::string> answer;
    *reply = answer;
    diary->push_back(co_await answer);
}

TEST_F(Tasks, GetAnAnswerOrDropItWhenItComesTooLate) {
    Callback<std::string> reply;
    m_owner->Run(Ask(&m_diary, &reply));
    RunFrames(3);
    reply("in time");
    RunFrames();

    m_owner->Run(Ask(&m_diary, &reply));
    m_owner->GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(reply);
    reply("too late");
    RunFrames();
    EXPECT_THAT(m_diary, ElementsAre("in time"));
}

Task Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken track");
}

TEST_F(Tasks, AnExceptionIsLoggedAndEndsOnlyItsOwnChain) {
    m_owner->Run(Then(Throw(), Note("waiter went on")));
    m_owner->Run(Then(WaitFor(NextFrame()), Note("neighbour went on")));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken track"));
    EXPECT_THAT(m_diary, ElementsAre("neighbour went on"));
}

TEST_F(Tasks, ATweenAdvancesInItsFirstStepAndEndsOnExactlyOne) {
    const auto progressOf = [this](float seconds, float frameTime) {
        // The tween refers to this local, so it must end before the lambda returns. With steps of
        // 0.375 the third would reach 1.125 and is cut to 1, well within five frames.
        std::vector<float> seen;
        m_owner->Run(Tween(
            seconds, [&seen](float t) { seen.push_back(t); }, [frameTime] { return frameTime; }));
        RunFrames(5);
        return seen;
    };
    EXPECT_THAT(progressOf(1, 0.375F), ElementsAre(0.375F, 0.75F, 1));
    EXPECT_THAT(progressOf(0, 0.375F), ElementsAre(1));
}

TEST_F(Tasks, ACallbackIsDroppedWithItsOwnerAndMayReplaceItself) {
    Event<> event;
    // The handler clears the event that is calling it and then reads its own capture. 64
    // characters are too many for the usual small-string buffer, so a closure freed too early
    // would show up as a read of freed memory.
    event.Add({m_owner, [this, &event, line = std::string(64, 'x')] {
                   event.Clear();
                   m_diary.push_back(line);
               }});
    event();
    event();
    EXPECT_EQ(std::exchange(m_diary, {}).size(), 1);

    event.Add({m_owner, [this] { m_diary.push_back("called after death"); }});
    m_owner->GetObject().Destroy();
    RunFrames();
    event();
    EXPECT_THAT(m_diary, IsEmpty());
}

}  // namespace
}  // namespace hexfront
