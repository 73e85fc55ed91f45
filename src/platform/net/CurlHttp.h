#pragma once

#include <chrono>
#include <memory>

#include "engine/host/Http.h"

namespace hexfront::platform {

class CurlSession;

/// HTTP and HTTPS on the main thread. Requests move on only inside `Poll` and `FinishAll`.
class CurlHttp final : public Http {
public:
    /// The server's texts are a few kilobytes; a body beyond this is refused rather than held in memory.
    static constexpr std::size_t kMaxTextBytes = std::size_t{8} << 20;

    CurlHttp();

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;
    std::unique_ptr<HttpRequest> Download(const std::string& url, const std::filesystem::path& file) override;

    /// Takes in what has arrived, for a few milliseconds at most. With requests under way and nothing
    /// arrived, it first waits up to `patience` for something to.
    void Poll(std::chrono::milliseconds patience = std::chrono::milliseconds(0));

    /// Waits until every request under way has ended, one way or another.
    void FinishAll();

    /// How long a request may go without a byte before it is a connection error.
    void SetStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }

private:
    std::shared_ptr<CurlSession> m_session;
    std::chrono::milliseconds m_stallTimeout = std::chrono::seconds(15);
};

}  // namespace hexfront::platform
