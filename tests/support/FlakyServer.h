#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "app/Game.h"

namespace hexfront {

/// Makes the game's own server fail at random, in the ways that a real one does: an error status, a body cut
/// short or damaged, an answer that comes late or not at all, and now and then a spell in which every
/// connection is refused. The same seed fails the same requests: a request's fate hangs on its path and on
/// how often that path was asked for before.
class FlakyServer {
public:
    using Fault = platform::StaticServer::Fault;

    explicit FlakyServer(std::uint64_t seed) : m_seed(seed), m_weather(seed) {}
    FlakyServer(const FlakyServer&) = delete;
    FlakyServer& operator=(const FlakyServer&) = delete;

    /// From now on this game's server answers by the dice; a new game needs it again. The server must stop
    /// before this goes.
    void Afflict(Game& game);

    /// Between two spells of play: the server may go down for a while, or come back up.
    void ChangeWeather(Game& game);
    /// Up again, though no more reliable than before.
    void EndOutage(Game& game);
    bool IsDown() const { return m_outage > 0; }

    /// How often each fault was dealt, how many requests came and how often the server went down.
    std::map<Fault, int> Dealt() const;
    int Requests() const;
    int Outages() const { return m_outages; }

    /// Long enough that a sound answer on a busy machine is not taken for a stall.
    static constexpr std::chrono::seconds kPatience{3};

private:
    /// On a server thread.
    Fault Deal(const std::string& path);

    const std::uint64_t m_seed;
    mutable std::mutex m_mutex;
    /// How many times each path has been asked for.
    std::map<std::string, int> m_turns;
    std::map<Fault, int> m_dealt;
    std::mt19937_64 m_weather;
    /// The spells of play that the server stays down for.
    int m_outage = 0;
    int m_outages = 0;
};

}  // namespace hexfront
