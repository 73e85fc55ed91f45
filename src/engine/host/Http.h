#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace hexfront {

enum class HttpResult {
    InProgress,
    Success,
    /// The server was not reached, stalled, crawled, or broke off.
    ConnectionError,
    /// The server answered with an error status.
    ProtocolError,
    /// The answer came but could not be decoded or stored, or was longer than the request allowed.
    DataProcessingError,
};

/// What went wrong with a request, for the game to tell the player in its own words.
enum class HttpFailure {
    None,
    /// Every connection error: the server was not reached, stalled, crawled or broke off, the address was
    /// not a web address, or the request was cancelled.
    Connection,
    /// The protocol error. The status is the response code.
    ErrorStatus,
    /// The data-processing errors: the body was longer than the request allowed, could not be written (a
    /// full disk), or could not be decoded.
    TooLong,
    NotStored,
    Undecodable,
};

/// One GET. Destroying it cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    bool IsDone() const { return Result() != HttpResult::InProgress; }

    virtual HttpResult Result() const = 0;
    /// The HTTP status, or 0 when none came.
    virtual int ResponseCode() const = 0;
    /// None until the request has failed.
    virtual HttpFailure Failure() const = 0;
    /// The client's own account of a failure, in English: for the log, never for the player.
    virtual std::string Error() const = 0;
    /// From 0 to 1; it stays 0 while the length is unknown.
    virtual float Progress() const = 0;
    /// The body of a request that was not sent to a file.
    virtual const std::string& Text() const = 0;
};

/// GET requests that never block. They move on between frames.
///
/// Each request is given the most bytes its body may have. One that would pass them fails as a
/// data-processing error as soon as it does, and no byte beyond them is held or written.
class Http {
public:
    /// The server's texts are a few kilobytes; a body beyond this is refused rather than held in memory.
    static constexpr std::size_t kMaxTextBytes = std::size_t{8} << 20;

    virtual ~Http() = default;

    /// Holds the body in memory.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url,
                                             std::size_t maxBytes = kMaxTextBytes) = 0;

    /// Writes the body straight to `file`. A request that fails or is cancelled leaves no file.
    virtual std::unique_ptr<HttpRequest> Download(const std::string& url, const std::filesystem::path& file,
                                                  std::size_t maxBytes) = 0;
};

}  // namespace hexfront
