/*
 * Runs the game in a window on the desktop. main fills the options from the command line and hands
 * Play to it, which builds window, renderer and game and loops until the window is asked to close.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Game.h"
#include "platform/FramePacer.h"
#include "platform/video/Renderer.h"
#include "platform/video/Window.h"

namespace hexfront {
namespace {

void PrintLogLine(const LogMessage& message) {
    // Looked up once, at the first message. The variable only has to be set, so even an empty
    // value turns info messages on.
    static const bool kIsVerbose = std::getenv("HEXFRONT_VERBOSE") != nullptr;
    if (message.type == LogType::Info && !kIsVerbose) return;
    // Unlike fmt::print, this does not throw once the terminal is gone.
    std::fputs((LogLine(message) + '\n').c_str(), stderr);
}

int Play(const Options& options) {
    // The order matters: locals are destroyed in reverse, so the window outlives the game that
    // points to it.
    platform::Window window(options.size, platform::Window::Mode::OnScreen);
    platform::Renderer renderer(window);
    Game game({.options = options,
               .window = &window,
               .seed = std::random_device()(),
               .finishesRequests = false,
               .log = PrintLogLine});

    for (platform::FramePacer pacer; !window.IsCloseRequested();) {
        const float seconds = pacer.AwaitFrame(Time::TargetFrameRate());
        for (const InputEvent& event : window.PollEvents()) Input::Get().Push(event);
        // Events and size go in before the frame runs, so that it answers the latest input at the
        // current size.
        Screen::Get().Resize(window.PixelSize());
        game.Frame(seconds);
        // A minimized window is not drawn to, but the game goes on.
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
