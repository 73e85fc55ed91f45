/*
 * Runs the transfers of all requests on one curl multi handle, without threads of its own. Step
 * lets curl work, passes each finished transfer to its request and then lets the rest check for a
 * stall. Requests add themselves and take themselves out, also from within Step.
 */
#include "platform/net/CurlSession.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/core/Fatal.h"
#include "platform/net/CurlRequest.h"

namespace hexfront::platform {

CurlSession::CurlSession()
    : m_multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (m_multi == nullptr) Fatal("the HTTP client could not start");
}

CurlSession::~CurlSession() {
    // Each request shares in the session and frees its own handle first, so none is attached by
    // now.
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void CurlSession::Add(CurlRequest& request) {
    curl_multi_add_handle(m_multi, request.Handle());
    m_requests.push_back(&request);
}

void CurlSession::Remove(CurlRequest& request) {
    // Erasing first makes a second call harmless, as the handle is detached only if the request
    // was listed.
    if (std::erase(m_requests, &request) > 0) curl_multi_remove_handle(m_multi, request.Handle());
}

void CurlSession::Step(std::chrono::milliseconds stallTimeout) {
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        // OnEnded detaches the handle, which invalidates the message, so the result is passed by
        // value and the message not touched again.
        const auto request = std::ranges::find(m_requests, message->easy_handle, &CurlRequest::Handle);
        if (message->msg == CURLMSG_DONE && request != m_requests.end())
            (*request)->OnEnded(message->data.result);
    }
    // A request that gives up leaves the list, so it is walked from its end.
    for (std::size_t i = m_requests.size(); i-- > 0;) m_requests[i]->GiveUpIfStalled(stallTimeout);
}

bool CurlSession::AwaitActivity(std::chrono::milliseconds patience) {
    int active = 0;
    curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(patience.count()), &active);
    return active > 0;
}

}  // namespace hexfront::platform
