#pragma once

#include <deque>
#include <vector>

#include "battle/unit/BoardGameUnitScript.h"
#include "bot/Campaign.h"

namespace hexfront::bot {

/// Tells what each class did in a battle by looking at the board after every frame, as someone watching it
/// would. Health that an ally loses is what its class took. A gun whose reload timer starts again has fired
/// at the nearest foe. Health that an enemy loses goes to a shot that has flown long enough to land, first
/// among those at that enemy, then among all (a shot stops at the first foe in its line), then to any shot
/// still in the air, those at that enemy first: the one whose plain damage comes nearest, or for a last hit
/// the latest to land of those that carry enough. With no shot about, it stays untraced.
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
        /// Each gun's reload timer, which starts again at the full reload when the gun fires.
        std::vector<float> reloads;
    };
    struct Shot {
        UnitType shooter = UnitType::None;
        Lifetime target;
        /// What it takes from its target without spread or skills.
        int damage = 0;
        int frame = 0;
        /// The first frame on which it can have landed.
        int landing = 0;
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
