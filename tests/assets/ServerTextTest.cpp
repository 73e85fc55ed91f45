/*
 * Makes the local server fail the request for assets.txt in five ways, and checks the words the
 * player reads in the error window against the line the log keeps. One launched game lives through
 * all the faults, so each round starts by clearing the log and closing the window of the round
 * before. The last part asks FailureMessage directly and checks only the wording.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "assets/StreamingAssetManager.h"
#include "engine/core/Strings.h"
#include "framework/ui/ub.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using Fault = platform::StaticServer::Fault;
using namespace std::chrono_literals;

// Finds ASCII letters only. The bytes of Japanese text in UTF-8 have the top bit set and never
// match, whether char is signed or not.
bool HasLatinLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

class ServerText : public GameTest {};

TEST_F(ServerText, AFailureIsToldInTheGamesOwnWords) {
    const std::string network = "通信エラーが発生しました。\nネットワーク状況をお確かめください";
    const std::string data = "データ取得に失敗しました。\nネットワーク状況をお確かめください\n";
    const struct {
        Fault fault;
        std::string message;
        /// What the client itself said, for the operator's log.
        const char* logged;
    } cases[]{
        {Fault::NotFound, network + "\nサーバーからエラーが返されました（404）", "HTTP 404"},
        {Fault::ServerError, network + "\nサーバーからエラーが返されました（500）", "HTTP 500"},
        {Fault::CutShort, network + "(200)", "assets.txt: "},
        {Fault::Crawl, network + "(200)", "assets.txt: "},
        {Fault::Endless, data + "受信したデータが大きすぎます", "longer than the request allows"},
    };
    Launch();
    // Only a crawl that is meant is cut short: on a busy machine a sound server is slow too.
    m_game->GetHost().GetHttp().SetCrawlWindow(1s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_game->LocalServer()->Intercept([fault = c.fault](const std::string& path) {
            return path.ends_with("/assets.txt") ? fault : Fault::None;
        });
        m_log.clear();
        // CutShort and Crawl expect the same text, so a window still open from the one would end
        // the wait for the other at once.
        if (const Ref<Object> window = Object::Find("ErrorWindow"); window && window->IsActive())
            Drive("tap button");
        // A line break separates two commands of a Drive script, so those inside the message go in
        // as a backslash and an n.
        Drive("until text " + ReplaceAll(c.message, "\n", "\\n"));
        EXPECT_EQ(ub::SearchChildText(*Object::Find("ErrorWindow"), "msgText")->GetText(), c.message);
        EXPECT_THAT(m_log, testing::Contains(testing::HasSubstr(c.logged)));
    }
    m_game->LocalServer()->Intercept(nullptr);
    Drive("tap button\naccept");

    // Every kind of failure, also those that a server text cannot meet, is worded for the player alone.
    const std::pair<HttpFailure, int> failures[]{
        {HttpFailure::Connection, 0},  {HttpFailure::ErrorStatus, 403}, {HttpFailure::TooLong, 200},
        {HttpFailure::NotStored, 200}, {HttpFailure::Undecodable, 200},
    };
    // A set drops duplicates, so its size matches the number of failures only if no two share a
    // wording.
    std::set<std::string> messages;
    for (const auto& [failure, code] : failures) {
        const std::string message = StreamingAssetManager::FailureMessage(failure, code);
        EXPECT_FALSE(HasLatinLetters(message)) << message;
        messages.insert(message);
    }
    EXPECT_EQ(messages.size(), std::size(failures));
}

}  // namespace
}  // namespace hexfront
