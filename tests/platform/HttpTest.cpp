/*
 * Runs the HTTP client against a StaticServer in the same process, which serves a temporary folder
 * and can be told to answer with a fault. A test starts a request, drives it with Poll or
 * FinishAll, and then reads its result, text or stored file. Downloads go to a second folder, so
 * that listing it shows whether a failure left something behind. Where the client itself would get
 * in the way, httplib plays the other side.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/StartupError.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/StaticServer.h"
#include "support/TempFolder.h"

namespace hexfront::platform {
namespace {

using namespace std::chrono_literals;
using Fault = StaticServer::Fault;

class Network : public testing::Test {
protected:
    // FinishAll completes the other open requests as well, not just the one passed through.
    std::unique_ptr<HttpRequest> Finished(std::unique_ptr<HttpRequest> request) {
        m_http.FinishAll();
        return request;
    }
    std::unique_ptr<HttpRequest> Get(const std::string& name) {
        return Finished(m_http.Get(m_server.Url() + name));
    }
    void Inject(Fault fault) {
        // The fault meets every later request until Intercept is called again.
        m_server.Intercept([fault](const std::string&) { return fault; });
    }
    // The last colon is the one before the port, and stoi stops at the slash after the digits.
    int Port() const { return std::stoi(m_server.Url().substr(m_server.Url().rfind(':') + 1)); }

    TempFolder m_folder;
    TempFolder m_cache;
    DeviceClock m_clock{DateTime(2030, 3, 5, 4, 59, 59)};
    // The root is a folder inside m_folder, so a test can put files beside it that must stay out
    // of reach. Writing the news first also creates that root.
    StaticServer m_server{m_folder.Write("root/news.txt", "お知らせ").parent_path(), m_clock};
    CurlHttp m_http;
};

TEST_F(Network, FetchesTextsAndTheServersTimePastAnyProxy) {
    // A client that heeded this proxy would find nobody at port 1 and fail. Clearing no_proxy
    // matters because an exception for local addresses would hide the mistake.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const auto news = Get("news.txt?v=1");
    EXPECT_EQ(news->Result(), HttpResult::Success);
    EXPECT_EQ(news->ResponseCode(), 200);
    EXPECT_EQ(news->Text(), "お知らせ");

    EXPECT_EQ(Get("date.php")->Text(), "2030/03/05 04:59:59");
    m_clock.MoveOn(24h);
    EXPECT_EQ(Get("date.php")->Text(), "2030/03/06 04:59:59");
}

TEST_F(Network, ALargeBodyGoesToAFileWithProgressButNotToMemory) {
    // Three bytes more than a text may have: Get must refuse it, while Download takes it under its
    // own limit.
    const std::string body = std::string(CurlHttp::kMaxTextBytes, 'x') + "end";
    m_folder.Write("root/large", body);
    m_cache.Write("large", "stale");

    const auto request = m_http.Download(m_server.Url() + "large", m_cache / "large", body.size());
    EXPECT_EQ(request->Progress(), 0);
    while (!request->IsDone()) m_http.Poll();
    EXPECT_EQ(request->Progress(), 1);
    // Compared inside EXPECT_TRUE so that a failure doesn't print the whole body.
    EXPECT_TRUE(m_cache.Read("large") == body);
    EXPECT_EQ(Get("large")->Result(), HttpResult::DataProcessingError);
    // The limit is one byte too low. Afterwards the folder is empty, so the good file stored by
    // the first download is gone too: a failed download leaves nothing at its path.
    const auto tooLong =
        Finished(m_http.Download(m_server.Url() + "large", m_cache / "large", body.size() - 1));
    EXPECT_EQ(tooLong->Result(), HttpResult::DataProcessingError);
    EXPECT_THAT(m_cache.Files(), testing::IsEmpty());

    Inject(Fault::CutShort);
    EXPECT_NEAR(
        Finished(m_http.Download(m_server.Url() + "large", m_cache / "large", body.size()))->Progress(), 0.5,
        0.01);
}

TEST_F(Network, TellsTheKindsOfErrorApartAndLeavesNoFile) {
    // The code is 0 where no answer was taken in, and 200 where the answer began well and failed
    // later, as with a body cut short or one without end.
    const struct {
        Fault fault;
        const char* file;
        HttpResult result;
        HttpFailure failure;
        int code;
    } cases[]{
        {Fault::NotFound, "news", HttpResult::ProtocolError, HttpFailure::ErrorStatus, 404},
        {Fault::ServerError, "news", HttpResult::ProtocolError, HttpFailure::ErrorStatus, 500},
        {Fault::CutShort, "news", HttpResult::ConnectionError, HttpFailure::Connection, 200},
        {Fault::None, "no/such/folder", HttpResult::DataProcessingError, HttpFailure::NotStored, 0},
        {Fault::Stall, "news", HttpResult::ConnectionError, HttpFailure::Connection, 0},
        {Fault::Endless, "news", HttpResult::DataProcessingError, HttpFailure::TooLong, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        Inject(c.fault);
        // Shortened so that the stalled case ends soon. It stays in force for the case that
        // follows.
        if (c.fault == Fault::Stall) m_http.SetStallTimeout(100ms);
        const auto request =
            Finished(m_http.Download(m_server.Url() + "news.txt", m_cache / c.file, 1 << 20));
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->Failure(), c.failure);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_NE(request->Error(), "");
        EXPECT_THAT(m_cache.Files(), testing::IsEmpty());
    }
}

TEST_F(Network, ARetrySucceedsOnceTheServerIsWell) {
    m_server.Stop();
    EXPECT_EQ(Get("news.txt")->Result(), HttpResult::ConnectionError);
    m_server.Start();
    Inject(Fault::Corrupt);
    // Four characters of three bytes each make 12: the damage changes the bytes but not the
    // length, so the transfer itself has nothing to notice.
    EXPECT_THAT(Get("news.txt")->Text(), testing::AllOf(testing::Ne("お知らせ"), testing::SizeIs(12)));
    m_server.Intercept(nullptr);
    EXPECT_EQ(Get("news.txt")->Text(), "お知らせ");

    Inject(Fault::Slow);
    const auto slow = m_http.Get(m_server.Url() + "news.txt");
    m_http.Poll();
    // A single Poll must come back without waiting for the slow answer.
    EXPECT_FALSE(slow->IsDone());
    EXPECT_EQ(Finished(m_http.Get(m_server.Url() + "news.txt"))->Text(), "お知らせ");
    EXPECT_EQ(slow->Text(), "お知らせ");
}

TEST_F(Network, CancellingLeavesNoFileAndAStalledServerStillStops) {
    // Atomic because the server's handler sets it while this thread is polling. Waiting for it
    // makes sure that the request is cancelled in the middle of its transfer, not before it began.
    std::atomic<bool> isHeld = false;
    m_server.Intercept([&isHeld](const std::string&) {
        isHeld = true;
        return Fault::Stall;
    });
    auto request = m_http.Download(m_server.Url() + "news.txt", m_cache / "news", 1 << 20);
    while (!isHeld) m_http.Poll();
    // Dropping the request is what cancels it. FinishAll must then return, although the server
    // never answers.
    request.reset();
    m_http.FinishAll();
    EXPECT_THAT(m_cache.Files(), testing::IsEmpty());
    m_server.Stop();
}

TEST_F(Network, FollowsRedirectsOnlyToWebAddresses) {
    httplib::Server redirector;
    redirector.Get("/", [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(request.get_param_value("to"));
    });
    // Closes the connection after one answer, so that an idle one can't hold up the end of the
    // listener.
    redirector.set_keep_alive_max_count(1);
    const std::string via =
        "http://127.0.0.1:" + std::to_string(redirector.bind_to_any_port("127.0.0.1")) + "/?to=";
    // A jthread joins when it is destroyed, so redirector.stop() has to run before the end of the
    // test. The redirector is declared first and so outlives the thread.
    const std::jthread listener([&redirector] { redirector.listen_after_bind(); });

    EXPECT_EQ(Finished(m_http.Get(via + m_server.Url() + "news.txt"))->Text(), "お知らせ");
    const std::string file = "file://" + (m_folder / "root/news.txt").string();
    for (const std::string& url : {file, via + file}) {
        EXPECT_EQ(Finished(m_http.Get(url))->Result(), HttpResult::ConnectionError) << url;
    }
    redirector.stop();
}

TEST_F(Network, TheServerGivesNothingOutsideItsRoot) {
    const std::string secret = m_folder.Write("secret", "secret");
    // This folder's name begins with "root", so comparing paths as mere text would take it for
    // part of the root.
    m_folder.Write("root-beside/secret", "secret");
    m_folder.Write("root/sub/a b", "inside");
    std::filesystem::create_symlink(secret, m_folder / "root/link");
    std::filesystem::create_symlink("../root-beside", m_folder / "root/door");
    std::filesystem::create_symlink("sub", m_folder / "root/alias");

    // Unlike ours, this client sends a path just as it is written.
    httplib::Client client("127.0.0.1", Port());
    client.set_url_encode(false);
    // "%252e" decodes once to "%2e" and must not be decoded again. "/../root/news.txt" ends up
    // inside the root and is refused all the same, and the very long name must give a plain 404 as
    // well.
    const std::string paths[]{
        "/../secret",
        "../secret",
        "/sub/../../secret",
        "/%2e%2e/secret",
        "/..%2fsecret",
        "/%252e%252e/secret",
        "/" + secret,
        "/link",
        "/door/secret",
        "/../root/news.txt",
        "/news.txt%00x",
        "/sub",
        "/",
        "/" + std::string(5000, 'a'),
    };
    for (const std::string& path : paths) EXPECT_EQ(client.Get(path)->status, 404) << path;
    // A link is followed if it ends inside the root, as this one does.
    EXPECT_EQ(client.Get("/alias/a%20b")->body, "inside");
    EXPECT_EQ(client.Delete("/news.txt")->status, 405);

    EXPECT_FALSE(httplib::Client("127.0.0.2", Port()).Get("/news.txt")) << "it listens on every address";
    // The port is already held by m_server, and a second server must say so at the start.
    EXPECT_THROW(StaticServer(m_folder.Path(), m_clock, Port()), StartupError);
}

}  // namespace
}  // namespace hexfront::platform
