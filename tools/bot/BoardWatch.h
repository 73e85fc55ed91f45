#pragma once

#include <deque>
#include <vector>

#include "battle/unit/BoardGameUnitScript.h"
#include "bot/Campaign.h"

namespace hexfront::bot {

/// Tells what each class did in a battle by looking at the board after every frame, as someone watching it
/// would. Health that an ally loses is what its class took. Health that an enemy loses goes to the shot in
/// flight at that enemy whose plain damage comes nearest, or else to the nearest of all shots in flight,
/// since a shot stops at the first foe in its line; with no shot in flight (a skill's blast) it stays
/// untraced.
class BoardWatch {
public:
    explicit BoardWatch(Outcome& outcome) : m_outcome(outcome) {}

    /// Forgets the board of the battle before.
    void Begin();
    /// Looks at the board after a frame.
    void Look();

private:
    struct Seen {
        Ref<BoardGameUnitScript> unit;
        int vital = 0;
        int shots = 0;
    };
    struct Shot {
        UnitType shooter = UnitType::None;
        Lifetime target;
        /// What it takes from its target without spread or skills.
        int damage = 0;
        int frame = 0;
    };

    const Seen* Find(const BoardGameUnitScript& unit) const;
    ClassRecord* RecordOf(UnitType type);
    /// The shot that most likely took `lost` from `enemy`, whose class gets it.
    void Credit(const BoardGameUnitScript& enemy, int lost, bool isFatal);

    Outcome& m_outcome;
    std::vector<Seen> m_seen;
    std::deque<Shot> m_shots;
    int m_frame = 0;
};

}  // namespace hexfront::bot
