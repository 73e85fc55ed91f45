#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/DeviceClock.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace hexfront::platform {

/// Serves the files of one folder, and the time as "date.php", on loopback from threads of its own.
class StaticServer {
public:
    /// A way to answer badly, for trying the game against.
    enum class Fault {
        None,
        /// No answer for ten seconds, or until the interceptor is replaced or the server stops. A client has
        /// given up long before.
        Stall,
        /// The whole answer, but only after a second.
        Slow,
        NotFound,
        ServerError,
        /// Half of the promised body.
        CutShort,
        /// One byte of the body is wrong.
        Corrupt,
        /// The body a byte at a time, ten bytes a second, until the interceptor is replaced or the server
        /// stops.
        Crawl,
        /// The body, then zeros without end, with no length told beforehand, until the client goes away, the
        /// interceptor is replaced or the server stops.
        Endless,
    };

    /// Is shown the path of every request, such as "/date.php", on a server thread and one at a time.
    using Interceptor = std::function<Fault(const std::string& path)>;

    /// Starts listening; port 0 takes any free one. Throws a `StartupError` when `root` is no folder or the
    /// port is taken.
    StaticServer(std::filesystem::path root, const DeviceClock& clock, int port = 0);
    ~StaticServer();

    /// Ends in "/".
    std::string Url() const;

    /// Connections are refused from `Stop` until `Start`, which listens at the same address again.
    void Stop();
    void Start();

    /// Null makes the server well again.
    void Intercept(Interceptor interceptor);

private:
    /// The fault for one request, and the interceptor that chose it.
    struct Verdict {
        Fault fault;
        int interceptorNumber;
    };

    void Answer(const httplib::Request& request, httplib::Response& response);
    Verdict AwaitVerdict(const std::string& path);
    /// Waits up to `pause`. False once the server stops or another interceptor has come since the verdict.
    bool HoldsTo(const Verdict& verdict, std::chrono::milliseconds pause = {});
    void SendCrawling(std::string body, const char* type, const Verdict& verdict,
                      httplib::Response& response);
    void SendEndless(std::string body, const char* type, const Verdict& verdict, httplib::Response& response);
    void SetStopping(bool isStopping);

    const std::filesystem::path m_root;
    const DeviceClock& m_clock;
    int m_port;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Interceptor m_interceptor;
    int m_interceptorNumber = 0;
    bool m_isStopping = false;
};

}  // namespace hexfront::platform
