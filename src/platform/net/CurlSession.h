#pragma once

#include <chrono>
#include <vector>

namespace hexfront::platform {

class CurlRequest;

/// The requests under way and their connections. Each request shares in it, so either may go first.
class CurlSession {
public:
    CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;
    ~CurlSession();

    void Add(CurlRequest& request);
    /// Does nothing for a request that is not under way.
    void Remove(CurlRequest& request);

    bool IsIdle() const { return m_requests.empty(); }

    /// Moves every request on as far as it goes without waiting.
    void Step(std::chrono::milliseconds stallTimeout);

    /// Whether a connection has something to do, or comes to within `patience`.
    bool AwaitActivity(std::chrono::milliseconds patience);

private:
    void* m_multi;
    std::vector<CurlRequest*> m_requests;
};

}  // namespace hexfront::platform
