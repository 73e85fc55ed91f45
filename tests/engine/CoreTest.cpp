/*
 * Checks the engine's basic services: dates, number parsing, random numbers, the log and input.
 * Parsing gives an empty optional for text it refuses, so callers have to look before they use the
 * result. Random draws come from one shared stream that a seed restarts. Input events are queued
 * with Push and take effect as RunFrames advances, so the input tests push first, run frames, and
 * then ask for the state.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

TEST(Dates, AreReadInBothFormsOrRefused) {
    // A null in read means that the text is refused. Fractions of a second are cut and not
    // rounded, and a zone suffix does not shift the time: 12:00:00Z stays 12:00:00.
    const struct {
        const char* text;
        const char* read;
    } cases[]{
        {"2030/03/05 04:59:59\r\n", "2030/03/05 04:59:59"},
        {"2030/3/5 4:05", "2030/03/05 04:05:00"},
        {"2028/02/29", "2028/02/29 00:00:00"},
        {"2030-03-05T23:59:59.999999+09:00", "2030/03/05 23:59:59"},
        {"2030-03-05T12:00:00Z", "2030/03/05 12:00:00"},
        {"0001/01/01 00:00:00", "0001/01/01 00:00:00"},
        {"2030/02/29 00:00:00", nullptr},
        {"2030/13/01 00:00:00", nullptr},
        {"2030/03/05 24:00:00", nullptr},
        {"2030/03/05 12:00:00 x", nullptr},
        {"2030/03/05 12", nullptr},
        {"<?php echo date();", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> date = DateTime::Parse(c.text);
        // EXPECT_STREQ takes a null pointer as equal only to another null, so one check covers
        // both read and refused texts.
        EXPECT_STREQ(date ? date->ToString().c_str() : nullptr, c.read) << c.text;
    }
}

TEST(Dates, KnowTheCalendar) {
    using namespace std::chrono_literals;
    EXPECT_EQ(DateTime(1, 1, 1), DateTime{});
    // The constructor carries month 13 over into the next January, whereas Parse refuses it.
    EXPECT_EQ(DateTime(2030, 13, 1), DateTime(2031, 1, 1));
    // 2028 is a leap year: one hour leads to February 29 and the other 24 to March 1.
    EXPECT_EQ((DateTime(2028, 2, 28, 23) + 25h).Date(), DateTime(2028, 3, 1));
    EXPECT_EQ(DateTime(2030, 3, 4).Weekday(), 1);
    // Weeks run from Monday as 1 to Sunday as 7, so a millisecond before Monday gives 7 and not 0.
    EXPECT_EQ((DateTime(2030, 3, 4) - 1ms).Weekday(), 7);
}

TEST(Numbers, AreParsedWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" -12\r"), -12);
    EXPECT_EQ(ParseFloat("+0.5\r"), 0.5F);
    // 2147483648 is one more than a 32-bit int can hold, and is refused instead of wrapping.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Dice, RepeatForASeedAndCoverTheirRangeEvenly) {
    const Random dice(1);
    const auto roll = [] {
        std::array<int, 6> counts{};
        // The upper bound is left out, so the draws are -3 to 2 and the shift gives indexes 0 to
        // 5. A drawn 3 would make at() throw.
        for (int i = 0; i < 60'000; ++i) ++counts.at(static_cast<std::size_t>(Random::Range(-3, 3) + 3));
        return counts;
    };
    const auto first = roll();
    for (const int count : first) EXPECT_NEAR(count, 10'000, 400);
    // The second run goes on in the same stream; only seeding with 1 again repeats the first.
    EXPECT_NE(roll(), first);
    Random::Seed(1);
    EXPECT_EQ(roll(), first);

    EXPECT_EQ(Random::Range(4, 4), 4);
    // The width of this range does not fit into an int, so the draw must not compute it as one.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    for (int i = 0; i < 1000; ++i) {
        // For floats the upper end may be reached; the extra 0.0001 allows for rounding.
        EXPECT_NEAR(Random::Range(1.F, 1.3F), 1.15F, 0.1501F);
        EXPECT_LE(length(Random::InsideUnitSphere()), 1);
    }
}

using Engines = EngineTest;

TEST_F(Engines, ALogThatIsOffStillTellsOfExceptions) {
    Log::Error("first {}", 1);
    Log::SetEnabled(false);
    Log::Error("second");
    // Switching the log off silences Error but not entries of type Exception.
    Log::Write({.text = "third", .type = LogType::Exception});
    EXPECT_THAT(TakeErrors(), ElementsAre("first 1", "third"));
}

TEST_F(Engines, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Get().Push(MouseEvent{PointerAction::Press, {10, 20}});
    Input::Get().Push(MouseEvent{PointerAction::Release, {12, 20}});
    Input::Get().Push(KeyEvent{Key::LeftShift, true});
    Input::Get().Push(WheelEvent{{0, 2}});
    // One frame takes the press only. The release has to wait, since code that polls once a frame
    // could otherwise miss the tap, and the events behind it wait too.
    RunFrames();
    EXPECT_TRUE(Input::WasPressed() && Input::IsHeld() && !Input::WasReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    RunFrames();
    EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld() && !Input::WasPressed());
    // The key and the wheel do not conflict, so they arrive together in the third frame.
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::LeftShift));
    EXPECT_EQ(Input::Wheel().y, 2);
    RunFrames();
    EXPECT_TRUE(Input::IsHeld(Key::LeftShift) && !Input::WasPressed(Key::LeftShift));
    EXPECT_EQ(Input::Wheel().y, 0);
}

TEST_F(Engines, TheFirstFingerIsThePointerAndOthersCountOnlyWithMultiTouch) {
    for (const bool isMultiTouch : {true, false}) {
        Input::SetMultiTouch(isMultiTouch);
        Input::Get().Push(TouchEvent{PointerAction::Press, {1, 1}, 7});
        Input::Get().Push(TouchEvent{PointerAction::Press, {9, 9}, 8});
        // Lifting the second finger must not release the pointer, which follows finger 7. The
        // lifted finger is still listed in the frame of its release, hence 2 with multi-touch.
        Input::Get().Push(TouchEvent{PointerAction::Release, {9, 9}, 8});
        RunFrames(2);
        EXPECT_EQ(Input::Touches().size(), isMultiTouch ? 2 : 1);
        EXPECT_TRUE(Input::IsHeld());
        EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));

        Input::Get().Push(TouchEvent{PointerAction::Cancel, {1, 1}, 7});
        RunFrames();
        // A cancel also counts as a release, so code that waits for the release is not left
        // hanging.
        EXPECT_TRUE(Input::WasReleased() && Input::WasCanceled());
        RunFrames();
        EXPECT_TRUE(Input::Touches().empty());
    }
}

}  // namespace
}  // namespace hexfront
