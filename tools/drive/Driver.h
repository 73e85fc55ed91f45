#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"

namespace hexfront::drive {

/// Why a command could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a game as a person would, through the real pointer, at 30 frames to the game's second. Points are
/// screen pixels from the lower left. Whatever waits gives up with a `Failure` after 300 of the game's
/// seconds.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.F / 30;
    /// The clock of a run that names none.
    static DateTime DefaultClock() { return {2027, 3, 3, 12, 0, 0}; }

    Driver(Game& game, std::uint64_t seed);
    ~Driver();

    void RunFrames(int count = 1);
    void Wait(float seconds);
    void RunUntil(const std::function<bool()>& isMet);

    /// Waits until `find` gives a point that has come to rest, and answers it.
    Vec2 PointAtRest(const std::function<std::optional<Vec2>()>& find);
    /// Taps the point once it has come to rest.
    void Tap(const std::function<std::optional<Vec2>()>& find) { TapAt(PointAtRest(find)); }
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string text);
    void PressKey(Key key);

    void MoveClock(float hours);
    void AcceptDownload();
    void TapThroughTalk();
    void Monkey(int count);
    void Shot(const std::filesystem::path& file);

private:
    struct Studio;

    /// Hands the game one event and the frame in which to see it.
    void Send(InputEvent event);

    Game& m_game;
    /// Dice of its own, so that the monkey does not change the game's.
    std::mt19937_64 m_dice;
    /// Made for the first shot; most runs never draw.
    std::unique_ptr<Studio> m_studio;
};

}  // namespace hexfront::drive
