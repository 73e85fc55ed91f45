#pragma once

#include <chrono>
#include <memory>

#include "engine/host/Http.h"

namespace hexfront::platform {

class CurlSession;

/// HTTP and HTTPS on the main thread. Requests move on only inside `Poll` and `FinishAll`.
class CurlHttp final : public Http {
public:
    /// A request slower than this over a whole window is a connection error. A slow phone network moves a
    /// good deal more; a server that sends a byte now and then, each in time to beat the stall timeout, less.
    static constexpr long kLowestBytesPerSecond = 1024;

    CurlHttp();

    std::unique_ptr<HttpRequest> Get(const std::string& url, std::size_t maxBytes = kMaxTextBytes) override;
    std::unique_ptr<HttpRequest> Download(const std::string& url, const std::filesystem::path& file,
                                          std::size_t maxBytes) override;

    /// Takes in what has arrived, for a few milliseconds at most. With requests under way and nothing
    /// arrived, it first waits up to `patience` for something to.
    void Poll(std::chrono::milliseconds patience = std::chrono::milliseconds(0));

    /// Waits until every request under way has ended, one way or another.
    void FinishAll();

    /// How long a request may go without a byte before it is a connection error.
    void SetStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }

    /// How long a request that is sent from now on may go slower than `kLowestBytesPerSecond` before it is a
    /// connection error. Whole seconds, one at least.
    void SetCrawlWindow(std::chrono::seconds window) { m_crawlWindow = window; }

private:
    std::shared_ptr<CurlSession> m_session;
    std::chrono::milliseconds m_stallTimeout = std::chrono::seconds(15);
    // Long enough for a phone between two cells, short enough that the player hears of a crawl within a
    // minute.
    std::chrono::seconds m_crawlWindow = std::chrono::seconds(30);
};

}  // namespace hexfront::platform
