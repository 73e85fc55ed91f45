/*
 * Builds a game from its setup and drives it frame by frame. The constructor brings up log, clock,
 * host and engine, registers the components, settles the server and only then asks for the first
 * scene. After that the owner calls Frame, which serves the network first, then moves the clock,
 * then runs the engine.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "app/SceneShortcut.h"
#include "platform/video/Window.h"

namespace hexfront {
namespace {

std::string_view PrefixOf(LogType type) {
    switch (type) {
        case LogType::Info: break;
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

// A data folder from the command line wins over the platform's default one.
platform::DesktopHost::Setup HostSetup(const Game::Setup& setup) {
    const std::filesystem::path& given = setup.options.dataFolder;
    return {.dataFolder = given.empty() ? platform::DefaultDataFolder() : given,
            .builtInFile = setup.builtInFile,
            .window = setup.window};
}

// With a window, its real size in pixels counts, and the size from the options is used only
// without one.
Engine::Options EngineOptions(const Game::Setup& setup) {
    return {.screenSize = setup.window != nullptr ? setup.window->PixelSize() : setup.options.size,
            .seed = setup.seed};
}

}  // namespace

// A warning "low" with the stack trace "a.cpp" becomes "warning: low (a.cpp)"; an info message
// without a trace stays as it is.
std::string LogLine(const LogMessage& message) {
    const std::string line = fmt::format("{}{}", PrefixOf(message.type), message.text);
    return message.stackTrace.empty() ? line : fmt::format("{} ({})", line, message.stackTrace);
}

Game::LogListener::LogListener(const LogSink& sink) {
    // An earlier game in this process may have switched the log off.
    Log::SetEnabled(true);
    // The subscription is tied to this listener. An empty sink adds none, as calling an empty
    // std::function would throw.
    if (sink) Log::OnMessage().Add({this, sink});
}

Game::Game(const Setup& setup)
    : m_logListener(setup.log),
      m_finishesRequests(setup.finishesRequests),
      m_requestPatience(setup.requestPatience),
      m_clock(setup.clock),
      m_host(HostSetup(setup), m_clock),
      m_engine(m_host, EngineOptions(setup)) {
    RegisterComponents();
    ChooseServer(setup);

    // Arm throws on an unknown name, so a mistyped scene ends the start before anything is loaded.
    if (!setup.options.scene.empty()) SceneShortcut::Arm(setup.options.scene);
    Scenes::Load("Boot", SceneMode::Alone);
}

// The command line wins over the settings, and the settings over the built-in server. That one is
// started only when both are empty, so LocalServer() stays null in the other cases.
void Game::ChooseServer(const Setup& setup) {
    if (!setup.options.serverUrl.empty()) {
        m_host.SetServerUrl(setup.options.serverUrl);
    } else if (m_host.GetSettings().serverUrl.empty()) {
        m_server = std::make_unique<platform::StaticServer>(setup.serverRoot, m_clock);
        m_host.SetServerUrl(m_server->Url());
    }
}

void Game::Frame(float seconds) {
    // The clock stands still while requests finish, so that the time they fetch does not depend on their
    // speed.
    if (m_finishesRequests) {
        m_host.GetHttp().FinishAll();
    } else {
        m_host.GetHttp().Poll(m_requestPatience);
    }
    // The clock moves before the engine runs, so that the frame already sees its own time.
    m_clock.Tick(seconds);
    m_engine.Frame(seconds);
}

}  // namespace hexfront
