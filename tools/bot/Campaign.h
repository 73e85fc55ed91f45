#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "data/UnitType.h"
#include "player/PlatoonData.h"

namespace hexfront::drive {
class Driver;
}

namespace hexfront::bot {

struct Settings {
    std::uint64_t seed = 1;
    /// The quests to clear; none means every quest of the tables.
    std::vector<int> quests;
    /// How many battles one quest may take before the run gives up on it.
    int patienceBattles = 40;
    /// How many game days one quest may take likewise.
    int patienceDays = 20;
    /// The story chapters, from the first, that only the units of the tutorial fight, without any growth.
    int starterChapters = 1;
    /// The story chapters, from the first, that only the units of the tutorial fight, growing as they must.
    /// Those of `starterChapters` among them still go without growth.
    int grownStarterChapters = 0;
};

/// What the units of one class did over the run.
struct ClassRecord {
    /// Battles fought with one of them in the platoon, once for each.
    int sorties = 0;
    /// Health taken from enemies, not counting what was beyond their last.
    long long damage = 0;
    int kills = 0;
    /// Of the sorties, those that won.
    int wins = 0;
    /// Health that enemies took from them: what they stood in front of.
    long long taken = 0;
};

struct QuestRecord {
    int questId = 0;
    int battles = 0;
    /// The game day of the first battle and of the winning one, counted from the first day of the run.
    int firstDay = 0;
    int clearDay = 0;
    /// Whether experience items, skills, the panel or sweeps were spent on the platoon before it won.
    bool grew = false;
};

struct Outcome {
    bool isComplete = false;
    std::vector<QuestRecord> quests;
    std::array<ClassRecord, static_cast<std::size_t>(UnitType::Count)> classes{};
    /// Health taken from enemies while no shot of an ally was in flight: what skills' blasts did.
    long long untraced = 0;
    int days = 0;
};

/// A new player who goes through the tutorial and then clears the quests by real battles on auto, doing
/// only what the screens let one do: platoons, experience items, skills, the panel, break-throughs, salvage,
/// unit creation, the shops, missions, gifts, sweeps of cleared quests, and waiting for the next day when
/// fuel and ammunition run out.
class Campaign {
public:
    Campaign(const Settings& settings, std::ostream& log);
    ~Campaign();

    Outcome Run();

private:
    struct Game;
    drive::Driver& GetDriver();

    void PlayTutorial();
    /// The unlocked quest of those to clear that asks for the lowest level, or 0.
    int NextQuest() const;
    bool ClearQuest(int questId);
    /// One battle, to its result and back to a list. Answers whether it was won.
    bool Fight(int questId, const PlatoonData::Members& members);

    /// What a player does on every visit: missions, gifts, shops, salvage, creation, break-throughs.
    void Routine();
    void ClaimMissions();
    void TakeGifts();
    void Shop();
    void Salvage();
    void CreateAndBreakThrough();
    /// Spends experience items until every member stands at `level`, and what skills and the panel take.
    /// Answers whether anything was spent.
    bool Grow(const PlatoonData::Members& members, int level);
    /// Sweeps the cleared quest that pays the most experience until every member stands at `level`, keeping
    /// enough for a battle. Answers whether it swept.
    bool Farm(const PlatoonData::Members& members, int level);

    /// The strongest of each class, the classes that have fought least first, and then the strongest of
    /// the rest. Only the tutorial's units for a starter quest.
    PlatoonData::Members ChoosePlatoon(bool isStarter) const;
    bool CanSortie(const PlatoonData::Members& members, int runs) const;
    /// Moves the clock to the next day's reset and logs in again.
    void PassDay();
    int Day() const;

    void Log(int questId, const QuestRecord& record, bool isWon, const PlatoonData::Members& members);
    void Summarise(const Outcome& outcome);

    Settings m_settings;
    std::ostream& m_log;
    std::unique_ptr<Game> m_game;
    Outcome m_outcome;
    int m_giftDay = -1;
    std::vector<int> m_starters;
    /// The game time that the last battle took, from the sortie to the list.
    float m_battleSeconds = 0;
};

}  // namespace hexfront::bot
