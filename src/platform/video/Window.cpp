/*
 * Opens the game's window through SDL, on a display or offscreen, and turns its queue into engine
 * events. The video system is the first member, so SDL starts before the window is made and quits
 * after it is destroyed. Sizes are asked of SDL on demand, and the metrics built from them convert
 * between desktop points and screen pixels, for incoming events as well as for the text caret.
 */
#include "platform/video/Window.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/StartupError.h"

namespace hexfront::platform {
namespace {

constexpr Vec2i kSmallestSize{320, 180};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, the library would quietly fall back on a window that nobody can see.
void ChooseDisplay() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool hasX = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX && !hasWayland) throw StartupError("there is no display to open a window on");
    const char* drivers = hasX ? (hasWayland ? "x11,wayland" : "x11") : "wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
}

/// A touchpad reports its fingers too, but they are not on the screen.
bool IsFromTouchpad(const SDL_Event& event) {
    const bool isFinger =
        event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    // The touch id may be read only for finger events, since SDL_Event is a union.
    return isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

Window::VideoSystem::VideoSystem(Mode mode) {
    if (mode == Mode::OnScreen) {
        ChooseDisplay();
    } else {
        // The override priority wins even over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls this window, so an interrupt turned into an event would never be heard.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive as SDL_TEXTEDITING_EXT, with text that PollEvents has to free
    // once it is translated.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#if __has_feature(address_sanitizer)
    // D-Bus leaks a buffer when it finds no bus, and nothing of ours is allocated here.
    const __lsan::ScopedDisabler notOurLeaks;
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit, which may discard the message. The quit is needed here because
        // an object whose constructor throws never has its destructor run.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw StartupError("cannot open the display: " + reason);
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(Vec2i size, Mode mode)
    : m_video(mode),
      m_window(SDL_CreateWindow("Hexfront", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow) {
    if (!m_window) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    // A window asked for at 200 by 400 gets a minimum of 200 by 180, so the limit never exceeds
    // the request.
    const Vec2i smallest = glm::min(size, kSmallestSize);
    SDL_SetWindowMinimumSize(Handle(), smallest.x, smallest.y);
    // SDL may begin with text input on, so it is stopped until a caret is given.
    SetTextInput(std::nullopt);
}

Vec2i Window::PixelSize() const {
    Vec2i size{0};
    SDL_GetWindowSizeInPixels(Handle(), &size.x, &size.y);
    // At least one pixel each way, because the metrics divide by this size.
    return glm::max(size, Vec2i(1));
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

WindowMetrics Window::Metrics() const {
    Vec2i points{0};
    SDL_GetWindowSize(Handle(), &points.x, &points.y);
    return {.points = glm::max(points, Vec2i(1)), .pixels = PixelSize()};
}

const std::vector<InputEvent>& Window::PollEvents() {
    m_events.clear();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (!IsFromTouchpad(event)) m_translator.Translate(event, Metrics(), m_events);
        if (event.type == SDL_QUIT) m_isCloseRequested = true;
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
    return m_events;
}

void Window::SetTextInput(std::optional<Rect> caret) {
    if (!caret) return SDL_StopTextInput();
    const WindowMetrics metrics = Metrics();
    // Screen pixels count upwards, so the caret's top is max.y. At 1440 pixels for 720 points, a
    // caret from (200, 1360) to (204, 1400) lies at (100, 20) and is 2 by 20.
    const Vec2i upperLeft = metrics.ToPoint({caret->min.x, caret->max.y});
    const Vec2i size = Vec2i(metrics.ToPoint({caret->max.x, caret->min.y})) - upperLeft;
    const SDL_Rect area{upperLeft.x, upperLeft.y, size.x, size.y};
    // Starting anew would throw away what the input method is converting.
    if (SDL_IsTextInputActive() == SDL_FALSE) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

}  // namespace hexfront::platform
