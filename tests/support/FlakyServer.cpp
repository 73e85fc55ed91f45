/*
 * Decides the fate of each request, and separately when the whole server is down. Deal runs on
 * server threads and shares its two maps with Dealt and Requests under a mutex. The outage state
 * has no lock and belongs to the thread that calls Afflict, ChangeWeather and EndOutage.
 */
#include "support/FlakyServer.h"

#include <array>
#include <numeric>

namespace hexfront {
namespace {

using Fault = FlakyServer::Fault;

struct Odds {
    Fault fault;
    /// In a thousand requests.
    int perMille;
};

/// One request in eight goes wrong.
constexpr std::array kOdds{
    Odds{Fault::ServerError, 25}, Odds{Fault::NotFound, 15}, Odds{Fault::CutShort, 25},
    Odds{Fault::Corrupt, 25},     Odds{Fault::Slow, 25},     Odds{Fault::Stall, 10},
};

}  // namespace

void FlakyServer::Afflict(Game& game) {
    game.GetHost().GetHttp().SetStallTimeout(kPatience);
    game.LocalServer()->Intercept([this](const std::string& path) { return Deal(path); });
    // An outage outlasts a restart of the game, so a new server is stopped too if the spell is not
    // over.
    if (IsDown()) game.LocalServer()->Stop();
}

Fault FlakyServer::Deal(const std::string& path) {
    const std::scoped_lock lock(m_mutex);
    const auto turn = static_cast<std::uint64_t>(m_turns[path]++);
    // A fresh generator for each request keeps its fate independent of the order in which threads
    // ask for different paths.
    std::seed_seq seeds{m_seed, std::hash<std::string>()(path), turn};
    std::mt19937 dice(seeds);
    int roll = std::uniform_int_distribution(0, 999)(dice);
    Fault fault = Fault::None;
    for (const Odds& odds : kOdds) {
        // Each fault takes a slice of the range 0 to 999. A roll of 30 is past the first 25,
        // becomes 5, and falls within the next 15: NotFound. From 125 up, no slice matches and the
        // request is left alone.
        if (roll < odds.perMille) {
            fault = odds.fault;
            break;
        }
        roll -= odds.perMille;
    }
    // Sound answers are counted too, under None, so the counts add up to Requests().
    ++m_dealt[fault];
    return fault;
}

void FlakyServer::ChangeWeather(Game& game) {
    constexpr int kOutageChance = 40;
    constexpr int kLongestOutage = 8;
    if (m_outage > 0) {
        if (--m_outage == 0) game.LocalServer()->Start();
    } else if (m_weather() % kOutageChance == 0) {
        // Lasts 1 to 8 calls: with 1, the very next call starts the server again.
        m_outage = 1 + static_cast<int>(m_weather() % kLongestOutage);
        ++m_outages;
        game.LocalServer()->Stop();
    }
}

void FlakyServer::EndOutage(Game& game) {
    m_outage = 0;
    game.LocalServer()->Start();
}

std::map<Fault, int> FlakyServer::Dealt() const {
    const std::scoped_lock lock(m_mutex);
    return m_dealt;
}

int FlakyServer::Requests() const {
    const std::scoped_lock lock(m_mutex);
    return std::accumulate(m_turns.begin(), m_turns.end(), 0,
                           [](int sum, const auto& each) { return sum + each.second; });
}

}  // namespace hexfront
