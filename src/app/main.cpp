#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/Game.h"
#include "platform/video/Renderer.h"
#include "platform/video/Window.h"

namespace hexfront {
namespace {

using Clock = std::chrono::steady_clock;

/// Holds the frame rate by sleeping. A late frame is not made up for with hurried ones.
class FramePacer {
public:
    /// Waits until the next frame is due, and answers the seconds since the last one began.
    float AwaitFrame(int framesPerSecond) {
        m_due = std::max(m_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(m_due);
        const Clock::time_point last = std::exchange(m_began, Clock::now());
        return std::chrono::duration<float>(m_began - last).count();
    }

private:
    Clock::time_point m_began = Clock::now();
    Clock::time_point m_due = m_began;
};

void PrintLogLine(const LogMessage& message) {
    static const bool kIsVerbose = std::getenv("HEXFRONT_VERBOSE") != nullptr;
    if (message.type == LogType::Info && !kIsVerbose) return;
    // Unlike fmt::print, this does not throw once the terminal is gone.
    std::fputs((LogLine(message) + '\n').c_str(), stderr);
}

int Play(const Options& options) {
    platform::Window window(options.size, platform::Window::Mode::OnScreen);
    platform::Renderer renderer(window);
    Game game({.options = options,
               .window = &window,
               .seed = std::random_device()(),
               .finishesRequests = false,
               .log = PrintLogLine});

    for (FramePacer pacer; !window.IsCloseRequested();) {
        const float seconds = pacer.AwaitFrame(Time::TargetFrameRate());
        for (const InputEvent& event : window.PollEvents()) Input::Get().Push(event);
        Screen::Get().Resize(window.PixelSize());
        game.Frame(seconds);
        if (!window.IsMinimized()) renderer.Present(game.Draw());
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hexfront

int main(int argc, char** argv) {
    hexfront::Options options;
    hexfront::platform::CommandLine commandLine("hexfront",
                                                "A real-time tactics game on a board of hexagons.");
    options.AddTo(commandLine);
    return commandLine.Run(argc, argv, [&options] { return hexfront::Play(options); });
}
