/*
 * Finds the host with curl's URL parser rather than by searching the text, so a name that stands
 * only in the path does not count. Text that does not parse has an empty host, which makes it
 * neither a web address nor a loopback one.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/Strings.h"

namespace hexfront::platform {
namespace {

/// In lower case; empty when the address does not parse.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    return ToLower(std::unique_ptr<char, void (*)(void*)>(host, curl_free).get());
}

}  // namespace

bool IsWebUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    // Compared as unsigned, since the bytes of a UTF-8 letter may be negative as plain `char` and
    // would pass for blanks.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char each) { return each <= ' '; }) && !HostOf(url).empty();
}

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // curl leaves the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

std::optional<std::string> AsFolderUrl(const std::string& url) {
    if (!IsWebUrl(url)) return std::nullopt;
    return url.ends_with('/') ? url : url + '/';
}

}  // namespace hexfront::platform
