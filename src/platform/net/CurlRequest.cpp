/*
 * Carries one HTTP transfer from its checks to a final result. The constructor opens the target
 * file, sets up the curl handle and joins the session; from then on the session drives it, with
 * OnBody taking in bytes, GiveUpIfStalled watching for silence and OnEnded turning curl's code
 * into a result. Every failure goes through Fail, which leaves the session and discards what was
 * stored. The session holds a plain pointer to the request, so a request must leave it before it
 * dies.
 */
#include "platform/net/CurlRequest.h"

#include <algorithm>
#include <limits>

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Geometry.h"
#include "platform/net/Url.h"

namespace hexfront::platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kBufferBytes = 256L << 10;
constexpr int kFirstUnsuccessfulStatus = 300;
constexpr const char* kNotStored = "The answer could not be stored";
constexpr const char* kTooLong = "The answer is longer than the request allows";

HttpResult ResultOf(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::None: return HttpResult::InProgress;
        case HttpFailure::Connection: return HttpResult::ConnectionError;
        case HttpFailure::ErrorStatus: return HttpResult::ProtocolError;
        case HttpFailure::TooLong:
        case HttpFailure::NotStored:
        case HttpFailure::Undecodable: return HttpResult::DataProcessingError;
    }
    return HttpResult::ConnectionError;
}

}  // namespace

CurlRequest::CurlRequest(std::shared_ptr<CurlSession> session, const std::string& url,
                         std::filesystem::path file, const Limits& limits)
    : m_session(std::move(session)),
      m_easy(curl_easy_init(), curl_easy_cleanup),
      m_path(std::move(file)),
      m_maxBytes(limits.maxBytes) {
    if (!m_path.empty()) {
        // A new file, not the old one emptied: an archive may still be reading that.
        unlink(m_path.c_str());
        // O_EXCL makes this fail if something still stands at the path, so an existing file is
        // never written over.
        m_file.emplace(m_path, O_WRONLY | O_CREAT | O_EXCL);
    }
    if (m_file && !*m_file) {
        // The request is not in the session yet, so Fail has nothing to remove there, and the
        // caller gets an object that has already ended.
        Fail(HttpFailure::NotStored, kNotStored);
    } else if (!IsWebUrl(url)) {
        Fail(HttpFailure::Connection, "Not an http or https address");
    } else {
        Configure(url, limits);
        m_session->Add(*this);
    }
}

CurlRequest::~CurlRequest() {
    // Takes the pointer out of the session and deletes the partial file. A request that succeeded
    // skips this and keeps its file.
    if (m_result == HttpResult::InProgress) Fail(HttpFailure::Connection, "Cancelled");
}

void CurlRequest::Configure(const std::string& url, const Limits& limits) {
    CURL* easy = Handle();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Ends the transfer at a status of 400 or above, so that an error page is not stored as the
    // answer.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Hexfront/" HEXFRONT_VERSION_NAME);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A length told beforehand that is too long is refused before the body; one that is not told is caught as
    // the bytes come.
    const auto longest = static_cast<curl_off_t>(
        std::min<std::uintmax_t>(limits.maxBytes, std::numeric_limits<curl_off_t>::max()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, longest);
    // The stall timer starts again at every byte, so a body that trickles in is caught by its speed.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowestBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     std::max<long>(1, static_cast<long>(limits.window.count())));
    // Cancelling must not hold up the frame until a slow name look-up has come back.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy overrides any set in the environment, which could not reach this machine's
    // own loopback.
    if (IsLoopbackUrl(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

int CurlRequest::ResponseCode() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

float CurlRequest::Progress() const {
    if (m_result == HttpResult::Success) return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 while unknown, which gives 0 here. With 512 of 2048 bytes in, the answer is
    // 0.25.
    return length > 0 ? Clamp01(static_cast<float>(m_receivedBytes) / static_cast<float>(length)) : 0;
}

std::size_t CurlRequest::OnBody(char* bytes, std::size_t size, std::size_t count, void* request) {
    const std::string_view body(bytes, size * count);
    // Taking fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which OnEnded
    // then sorts out.
    return static_cast<CurlRequest*>(request)->Store(body) ? body.size() : 0;
}

bool CurlRequest::Store(std::string_view bytes) {
    m_quietSince.reset();
    // The received count never passes the limit, so the subtraction cannot wrap. With a limit of
    // 1000 and 900 received, 100 more bytes pass and 101 are refused before any is stored.
    if (bytes.size() > m_maxBytes - m_receivedBytes) {
        m_isTooLong = true;
        return false;
    }
    m_receivedBytes += bytes.size();
    if (m_file) return m_file->Write(bytes);
    m_text += bytes;
    return true;
}

void CurlRequest::OnEnded(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // Success is not enough, as curl reports CURLE_OK for a 304, say. Other codes are left to the
    // branches below, so a chain of too many redirects counts as a connection failure even though
    // its last status was 302.
    if (ResponseCode() >= kFirstUnsuccessfulStatus &&
        (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR)) {
        Fail(HttpFailure::ErrorStatus, fmt::format("HTTP {}", ResponseCode()));
    } else if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && m_isTooLong)) {
        Fail(HttpFailure::TooLong, kTooLong);
    } else if (code == CURLE_BAD_CONTENT_ENCODING) {
        Fail(HttpFailure::Undecodable, curl_easy_strerror(code));
    } else if (code != CURLE_OK && code != CURLE_WRITE_ERROR) {
        Fail(HttpFailure::Connection, curl_easy_strerror(code));
    } else if (code == CURLE_WRITE_ERROR || (m_file && !m_file->Close())) {
        Fail(HttpFailure::NotStored, kNotStored);
    } else {
        m_session->Remove(*this);
        m_result = HttpResult::Success;
    }
}

void CurlRequest::GiveUpIfStalled(std::chrono::milliseconds timeout) {
    const auto now = std::chrono::steady_clock::now();
    // The silence is measured from the first look after the last bytes, not from their arrival.
    if (!m_quietSince) m_quietSince = now;
    if (now - *m_quietSince > timeout) Fail(HttpFailure::Connection, "The server stopped answering");
}

void CurlRequest::Fail(HttpFailure failure, std::string error) {
    m_session->Remove(*this);
    m_failure = failure;
    m_result = ResultOf(failure);
    m_error = std::move(error);
    m_text.clear();
    // Closes the file before its name is removed.
    m_file.reset();
    if (!m_path.empty()) unlink(m_path.c_str());
}

}  // namespace hexfront::platform
