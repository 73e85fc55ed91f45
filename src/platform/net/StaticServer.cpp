/*
 * Serves the files of one folder and the device's date over HTTP on the loopback address, and can
 * spoil its answers on demand. A listener thread runs the library's server, whose handlers all
 * come to Answer; it asks the interceptor for a fault and then picks a way to reply. The stopping
 * flag, the interceptor and its number are shared between threads under m_mutex. A change to any
 * of them signals m_changed, which wakes the answers that are being held back.
 */
#include "platform/net/StaticServer.h"

#include <algorithm>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/StartupError.h"
#include "platform/storage/LocalDisk.h"

namespace hexfront::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kBytes = "application/octet-stream";
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kServerError = 500;
constexpr std::chrono::seconds kSlowness(1);
constexpr std::chrono::seconds kLongestStall(10);
constexpr std::chrono::milliseconds kBetweenCrawlingBytes(100);

/// The file that a request's decoded path names. Links are followed first, so that it is judged by where it
/// really lies.
std::optional<std::string> ReadInside(const fs::path& root, const std::string& requestPath) {
    // The leading slash has to go, since joining an absolute path to the folder would replace the
    // folder.
    const fs::path relative = fs::path(requestPath).relative_path();
    // A zero byte would end the name early in the system's calls.
    if (requestPath.find('\0') != std::string::npos || std::ranges::find(relative, "..") != relative.end()) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path folder = fs::canonical(root, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(folder / relative, error);
    // Compares whole components, so /srv/data2 does not count as inside /srv/data. If the look-up
    // failed, the path is empty and not inside either.
    const bool isInside = std::ranges::mismatch(folder, file).in1 == folder.end();
    return !error && isInside && fs::is_regular_file(file, error) ? LocalDisk().Read(file) : std::nullopt;
}

void SendHalf(std::string body, const char* type, httplib::Response& response) {
    // Taken before the body is moved into the callback.
    const std::size_t promised = body.size();
    response.set_content_provider(
        promised, type, [body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            // Breaks the connection off with the promise unkept: of 10 bytes announced, 5 are
            // sent.
            return false;
        });
}

/// The library's own choice would let a second server share the port without a word.
void AllowRebinding(socket_t socket) {
    const int yes = 1;
    // Lets a restarted server take its port again while old connections are still winding down.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

StaticServer::StaticServer(fs::path root, const DeviceClock& clock, int port)
    : m_root(std::move(root)), m_clock(clock), m_port(port) {
    if (std::error_code ignored; !fs::is_directory(m_root, ignored)) {
        throw StartupError("there is no folder " + m_root.string() + " to serve");
    }
    Start();
}

StaticServer::~StaticServer() {
    Stop();
}

std::string StaticServer::Url() const {
    return fmt::format("http://{}:{}/", kLoopback, m_port);
}

void StaticServer::Start() {
    if (m_server) return;
    auto server = std::make_unique<httplib::Server>();
    server->set_socket_options(AllowRebinding);
    server->set_tcp_nodelay(true);
    // Stopping waits for open connections, so none is kept open for long.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(2);
    server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
        // Handled keeps the library's own routing from ever running.
        return httplib::Server::HandlerResponse::Handled;
    });

    const int port = m_port == 0 ? server->bind_to_any_port(kLoopback) : m_port;
    // The server becomes a member only once it is bound, so a failed start leaves m_server null.
    if (port < 0 || (m_port != 0 && !server->bind_to_port(kLoopback, port))) {
        throw StartupError(fmt::format("cannot listen on port {} of {}", m_port, kLoopback));
    }
    // Kept across Stop, so a server that was given any free port comes back at the same address.
    m_port = port;
    m_server = std::move(server);
    // Has to precede the listener, because the flag left by an earlier Stop would cut every pause
    // short.
    SetStopping(false);
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // Until it runs, the server would not hear a request to stop.
    while (!m_server->is_running()) std::this_thread::yield();
}

void StaticServer::Stop() {
    if (!m_server) return;
    // Wakes the held answers first, since the listener cannot be joined until their threads are
    // done.
    SetStopping(true);
    m_server->stop();
    m_listener.join();
    m_server.reset();
}

void StaticServer::SetStopping(bool isStopping) {
    const std::scoped_lock lock(m_mutex);
    m_isStopping = isStopping;
    m_changed.notify_all();
}

void StaticServer::Intercept(Interceptor interceptor) {
    const std::scoped_lock lock(m_mutex);
    m_interceptor = std::move(interceptor);
    // A new number ends the stalls, crawls and endless bodies that an earlier interceptor ordered.
    ++m_interceptorNumber;
    m_changed.notify_all();
}

StaticServer::Verdict StaticServer::AwaitVerdict(const std::string& path) {
    std::unique_lock lock(m_mutex);
    // The interceptor runs under the lock, so its calls come one at a time and the number matches
    // the one that was asked.
    const Verdict verdict{m_interceptor ? m_interceptor(path) : Fault::None, m_interceptorNumber};
    if (verdict.fault == Fault::Stall) {
        // A stall that never ended would keep its thread, and enough of them would leave none to answer.
        lock.unlock();
        // The lock was released because HoldsTo takes it itself. Once the stall is over, the
        // request gets its normal answer.
        HoldsTo(verdict, kLongestStall);
    } else if (verdict.fault == Fault::Slow) {
        // Only stopping shortens this wait; a new interceptor does not.
        m_changed.wait_for(lock, kSlowness, [this] { return m_isStopping; });
    }
    return verdict;
}

bool StaticServer::HoldsTo(const Verdict& verdict, std::chrono::milliseconds pause) {
    std::unique_lock lock(m_mutex);
    // True when the pause ran its full length with nothing changed. The condition is tested before
    // waiting too, so a change that came earlier also counts.
    return !m_changed.wait_for(lock, pause, [this, &verdict] {
        return m_isStopping || m_interceptorNumber != verdict.interceptorNumber;
    });
}

void StaticServer::SendCrawling(std::string body, const char* type, const Verdict& verdict,
                                httplib::Response& response) {
    const std::size_t length = body.size();
    response.set_content_provider(
        length, type,
        [this, verdict, body = std::move(body)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // Called again for each byte, so a body of 50 bytes takes about 5 seconds. False drops
            // the connection.
            return HoldsTo(verdict, kBetweenCrawlingBytes) && sink.write(&body[offset], 1);
        });
}

void StaticServer::SendEndless(std::string body, const char* type, const Verdict& verdict,
                               httplib::Response& response) {
    constexpr std::size_t kChunkBytes = 64 << 10;
    // No length is announced and the end is never signalled, so this goes on until the client
    // leaves or HoldsTo says no.
    response.set_chunked_content_provider(
        type, [this, verdict, body = std::move(body), zeros = std::string(kChunkBytes, '\0')](
                  std::size_t offset, httplib::DataSink& sink) {
            // The real body goes out once, at offset 0, and then zeros follow. An empty body
            // starts with the zeros.
            const std::string& chunk = offset == 0 && !body.empty() ? body : zeros;
            return HoldsTo(verdict) && sink.write(chunk.data(), chunk.size());
        });
}

void StaticServer::Answer(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "GET" && request.method != "HEAD") {
        response.status = kMethodNotAllowed;
        return;
    }
    const Verdict verdict = AwaitVerdict(request.path);
    const Fault fault = verdict.fault;
    const bool isDate = request.path == "/date.php";
    std::optional<std::string> body = isDate ? m_clock.Now().ToString() : ReadInside(m_root, request.path);
    const char* type = isDate || request.path.ends_with(".txt") ? kText : kBytes;

    // Comes before the test for a missing file, so this fault answers 500 for any path.
    if (fault == Fault::ServerError) {
        response.status = kServerError;
    } else if (fault == Fault::NotFound || !body) {
        response.status = kNotFound;
    } else if (fault == Fault::CutShort && !body->empty()) {
        SendHalf(std::move(*body), type, response);
    } else if (fault == Fault::Crawl && !body->empty()) {
        SendCrawling(std::move(*body), type, verdict, response);
    } else if (fault == Fault::Endless) {
        SendEndless(std::move(*body), type, verdict, response);
    } else {
        // Flips one bit of the middle byte and keeps the length, so only the content gives it
        // away: in a body of 5 bytes, an A at index 2 becomes the byte 1.
        if (fault == Fault::Corrupt && !body->empty()) (*body)[body->size() / 2] ^= '\x40';
        response.set_content(*body, type);
    }
}

}  // namespace hexfront::platform
