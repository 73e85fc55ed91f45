#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GamePanels.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/DesktopHost.h"
#include "platform/DeviceClock.h"
#include "platform/Paths.h"
#include "platform/net/StaticServer.h"

namespace hexfront {

/// A log message as one would read it in a terminal, without the line's end.
std::string LogLine(const LogMessage& message);

/// The whole game, from its host to its first scene. Whoever owns it gives it input (`Input::Get().Push`) and
/// time, and does with its picture as they please.
class Game {
public:
    using LogSink = std::function<void(const LogMessage&)>;

    /// As it stands, this is a run that repeats exactly once it is given a clock.
    struct Setup {
        Options options;
        /// Without one the game plays no sound and opens no browser. It must outlive the game.
        platform::Window* window = nullptr;
        std::uint64_t seed = 0;
        /// Starts the wall clock here and runs it with the frames, in place of the machine's.
        std::optional<DateTime> clock;
        /// Whether a frame first waits for every request under way.
        bool finishesRequests = true;
        /// Else how long a frame may wait for a request under way to move on, so that a run faster than real
        /// time still gives the network the time that it would have.
        std::chrono::milliseconds requestPatience{0};
        std::filesystem::path builtInFile = platform::BuiltInFile();
        /// What the game serves to itself when neither the options nor the settings name a server.
        std::filesystem::path serverRoot = platform::ServerFolder();
        LogSink log;
    };

    /// The first scene comes in with the first frame. Throws a `platform::StartupError`.
    explicit Game(const Setup& setup);

    void Frame(float seconds);

    /// The picture of the frame that ran last.
    const DrawList& Draw() { return m_engine.Draw(); }

    platform::DeviceClock& Clock() { return m_clock; }
    platform::DesktopHost& GetHost() { return m_host; }
    /// Null when the game uses a server elsewhere.
    platform::StaticServer* LocalServer() { return m_server.get(); }

private:
    /// The first member, so that it hears all the others come and go.
    struct LogListener : Referent {
        explicit LogListener(const LogSink& sink);
    };

    void ChooseServer(const Setup& setup);

    LogListener m_logListener;
    bool m_finishesRequests;
    std::chrono::milliseconds m_requestPatience;
    platform::DeviceClock m_clock;
    std::unique_ptr<platform::StaticServer> m_server;
    platform::DesktopHost m_host;
    GamePanels m_panels;
    Engine m_engine;
};

}  // namespace hexfront
