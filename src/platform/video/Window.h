#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "platform/video/EventTranslator.h"

struct SDL_Window;

namespace hexfront::platform {

/// The game's resizable window, and what the player does in it.
class Window {
public:
    enum class Mode {
        OnScreen,
        /// Needs no display and shows nothing: something for a `Renderer` to capture frames with.
        Offscreen,
    };

    /// Throws a `StartupError` when there is no display.
    Window(Vec2i size, Mode mode);

    /// In real pixels, of which a dense display has more than the size that was asked for.
    Vec2i PixelSize() const;
    bool IsMinimized() const;

    /// What the player has done since the last call, good until the next.
    const std::vector<InputEvent>& PollEvents();
    bool IsCloseRequested() const { return m_isCloseRequested; }

    /// Begins typing, with the input method's window beside `caret` (screen pixels), or ends it.
    void SetTextInput(std::optional<Rect> caret);

    SDL_Window* Handle() const { return m_window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Mode mode);
        ~VideoSystem();
    };

    WindowMetrics Metrics() const;

    VideoSystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    EventTranslator m_translator;
    std::vector<InputEvent> m_events;
    bool m_isCloseRequested = false;
};

}  // namespace hexfront::platform
