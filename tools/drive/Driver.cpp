/*
 * Turns a person's actions into input events and game frames. Everything that takes time comes
 * down to RunFrames, which steps the game by a fixed 1/30 second, so waiting is counted in frames
 * and not by the real clock. Taps first wait, through PointAtRest and RunUntil, for a target that
 * holds still, and Send gives each event a frame of its own.
 */
#include "drive/Driver.h"

#include <cmath>

#include "app/SceneShortcut.h"
#include "drive/Sight.h"
#include "platform/video/Renderer.h"
#include "platform/video/Window.h"
#include "story/talk/CSVTalkScript.h"

namespace hexfront::drive {

// The renderer is built on the window, so the window has to be declared first.
struct Driver::Studio {
    platform::Window window{Screen::Size(), platform::Window::Mode::Offscreen};
    platform::Renderer renderer{window};
};

Driver::Driver(Game& game, std::uint64_t seed) : m_game(game), m_dice(seed) {}

// Defined here, where Studio is complete, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) m_game.Frame(kFrameSeconds);
}

void Driver::Wait(float seconds) {
    // Rounds to whole frames: 0.1 seconds are 3 frames, and 0.01 seconds are none.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Driver::RunUntil(const std::function<bool()>& isMet) {
    constexpr int kPatience = 300 * 30;
    // The condition is asked before the first frame, so one already met costs no time. After 9,000
    // frames it is asked once more before giving up.
    for (int frame = 0; !isMet(); ++frame) {
        if (frame == kPatience) throw Failure("it did not appear within 300 seconds");
        RunFrames();
    }
}

void Driver::Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    RunFrames();
}

Vec2 Driver::PointAtRest(const std::function<std::optional<Vec2>()>& find) {
    constexpr float kAtRest = 3;
    std::optional<Vec2> point;
    RunUntil([&] {
        // Compares the places of two frames in a row. If `find` loses the target in between, the
        // comparison starts over.
        const std::optional<Vec2> before = std::exchange(point, find());
        return point && before && distance(*point, *before) < kAtRest;
    });
    return *point;
}

void Driver::TapAt(Vec2 point) {
    Send(MouseEvent{PointerAction::Press, point});
    Send(MouseEvent{PointerAction::Release, point});
}

// It rests before letting go, so that a list stays where it was dragged.
void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMovingFrames = 8;
    constexpr int kRestingFrames = 6;
    Send(MouseEvent{PointerAction::Press, from});
    for (int frame = 1; frame <= kMovingFrames; ++frame) {
        Send(MouseEvent{PointerAction::Move, Lerp(from, to, static_cast<float>(frame) / kMovingFrames)});
    }
    RunFrames(kRestingFrames);
    Send(MouseEvent{PointerAction::Release, to});
}

void Driver::Type(std::string text) {
    // The tap gives the field the focus and End moves behind what it holds, so the text is added
    // and does not replace.
    Tap(PointOfInputField);
    PressKey(Key::End);
    Send(TextEvent{std::move(text)});
}

void Driver::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Driver::MoveClock(float hours) {
    const std::chrono::duration<double, std::chrono::hours::period> span(hours);
    m_game.Clock().MoveOn(std::chrono::round<DateTime::Duration>(span));
}

void Driver::AcceptDownload() {
    const auto isStarted = [] {
        return !ScreenName().empty() && ScreenName() != "Boot" && !SceneShortcut::IsPending();
    };
    const auto isAsking = [] { return IsTextVisible("の更新ファイルのダウンロードが必要です"); };
    RunFrames();
    // Either may come first: with no download to ask for, the game goes straight to its first
    // screen.
    RunUntil([&] { return isStarted() || isAsking(); });
    if (isAsking()) Tap([] { return PointOfObject("RightButton"); });
    RunUntil(isStarted);
}

void Driver::TapThroughTalk() {
    // The condition does the tapping itself, again on each frame in which the talk waits.
    RunUntil([this] {
        const Ref<CSVTalkScript> talk = CSVTalkScript::GetInstance();
        if (!talk) return true;
        if (talk->IsWaitingForTap()) TapAt(Vec2(Screen::Size()) * 0.5F);
        // The tap has run frames, in which the talk may have gone, so `talk` is checked again
        // before use.
        return !talk || (!talk->IsLoading() && (talk->IsEnd() || talk->IsWaitingForTrigger()));
    });
}

void Driver::Monkey(int count) {
    const auto below = [this](std::size_t limit) { return static_cast<int>(m_dice() % limit); };
    const auto anywhere = [&] { return Vec2{below(Screen::Size().x), below(Screen::Size().y)}; };

    for (int action = 0; action < count; ++action) {
        // Mostly in a hurry, but now and then with time for something to play out.
        RunFrames(below(10) == 0 ? below(60) : below(4));
        const std::vector<ReachableButton> buttons = ReachableButtons();
        // Of ten choices, seven tap a button, two tap anywhere and one drags. With no button in
        // reach, the seven become taps anywhere too.
        const int choice = below(10);
        if (choice < 7 && !buttons.empty()) {
            TapAt(buttons[below(buttons.size())].point);
        } else if (choice < 9) {
            TapAt(anywhere());
        } else {
            // Drawn in a statement of its own: the order in which arguments are evaluated is not
            // fixed, and a seed must always give the same drag.
            const Vec2 from = anywhere();
            Drag(from, anywhere());
        }
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!m_studio) m_studio = std::make_unique<Studio>();
    const std::optional<platform::Bitmap> picture = m_studio->renderer.Capture(m_game.Draw());
    if (!picture || !picture->WritePng(file)) throw Failure("the picture could not be written");
}

}  // namespace hexfront::drive
