#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/host/Http.h"
#include "platform/net/CurlSession.h"
#include "platform/storage/Descriptor.h"

namespace hexfront::platform {

class CurlRequest final : public HttpRequest {
public:
    struct Limits {
        /// The longest body taken.
        std::size_t maxBytes;
        /// A request that keeps below this speed for a whole window fails.
        long lowestBytesPerSecond;
        std::chrono::seconds window;
    };

    /// Without a `file` the body goes to memory.
    CurlRequest(std::shared_ptr<CurlSession> session, const std::string& url, std::filesystem::path file,
                const Limits& limits);
    ~CurlRequest() override;

    HttpResult Result() const override { return m_result; }
    int ResponseCode() const override;
    HttpFailure Failure() const override { return m_failure; }
    std::string Error() const override { return m_error; }
    float Progress() const override;
    const std::string& Text() const override { return m_text; }

    void* Handle() const { return m_easy.get(); }
    void OnEnded(int curlCode);
    void GiveUpIfStalled(std::chrono::milliseconds timeout);

private:
    static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* request);

    void Configure(const std::string& url, const Limits& limits);
    bool Store(std::string_view bytes);
    void Fail(HttpFailure failure, std::string error);

    std::shared_ptr<CurlSession> m_session;
    std::unique_ptr<void, void (*)(void*)> m_easy;
    std::filesystem::path m_path;
    std::optional<Descriptor> m_file;
    std::string m_text;
    std::size_t m_maxBytes;
    std::size_t m_receivedBytes = 0;
    bool m_isTooLong = false;
    /// None from the arrival of bytes until the next look at the clock.
    std::optional<std::chrono::steady_clock::time_point> m_quietSince;
    HttpResult m_result = HttpResult::InProgress;
    HttpFailure m_failure = HttpFailure::None;
    std::string m_error;
};

}  // namespace hexfront::platform
