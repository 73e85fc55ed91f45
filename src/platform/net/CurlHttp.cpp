/*
 * Creates requests that share one session and moves them on when the caller polls. Get is a
 * Download with an empty path, which keeps the body in memory. Nothing arrives between calls, so
 * Poll has to be called again and again, or FinishAll once.
 */
#include "platform/net/CurlHttp.h"

#include "platform/net/CurlRequest.h"
#include "platform/net/CurlSession.h"

namespace hexfront::platform {

using namespace std::chrono_literals;

CurlHttp::CurlHttp() : m_session(std::make_shared<CurlSession>()) {}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, std::size_t maxBytes) {
    return Download(url, {}, maxBytes);
}

std::unique_ptr<HttpRequest> CurlHttp::Download(const std::string& url, const std::filesystem::path& file,
                                                std::size_t maxBytes) {
    return std::make_unique<CurlRequest>(m_session, url, file,
                                         CurlRequest::Limits{maxBytes, kLowestBytesPerSecond, m_crawlWindow});
}

void CurlHttp::Poll(std::chrono::milliseconds patience) {
    if (m_session->IsIdle()) return;
    if (patience > 0ms) m_session->AwaitActivity(patience);
    // One step takes in one buffer, so a single step a frame would throttle a fast line.
    constexpr auto kBudget = 4ms;
    const auto deadline = std::chrono::steady_clock::now() + kBudget;
    // Steps at least once, then goes on only while data is already waiting and the budget lasts.
    do {
        m_session->Step(m_stallTimeout);
    } while (std::chrono::steady_clock::now() < deadline && m_session->AwaitActivity(0ms));
}

void CurlHttp::FinishAll() {
    constexpr auto kBetweenStallChecks = 20ms;
    while (!m_session->IsIdle()) {
        // The wait is short because a silent server wakes nothing, and only Step notices a stall.
        m_session->AwaitActivity(kBetweenStallChecks);
        m_session->Step(m_stallTimeout);
    }
}

}  // namespace hexfront::platform
