#include "bot/BoardWatch.h"

#include <algorithm>
#include <cstdlib>

#include "battle/board/BoardUnitManager.h"
#include "battle/flow/BoardGameManager.h"
#include "battle/unit/FireRules.h"
#include "data/MapPos.h"
#include "drive/Driver.h"

namespace hexfront::bot {
namespace {

/// Longer than any shot flies, an arcing one across the board included. A shot that missed is forgotten then.
constexpr int kShotFrames = 90;

/// The frames that a shot from `shooter` at `target` takes to land at the battle's pace.
int FlightFrames(const BoardGameUnitScript& shooter, const BoardGameUnitScript& target) {
    const int length = MapPos::GetLength(shooter.GetStatus().pos, target.GetStatus().pos);
    const bool isArcing =
        shooter.GetUnitType() == UnitType::BOMBER || shooter.GetUnitType() == UnitType::ARTY;
    const float seconds = (isArcing ? Flight::Arcing(length) : Flight::Direct(length)).Seconds();
    const float pace = BoardGameManager::TimeScale();
    return pace > 0 ? static_cast<int>(seconds / (pace * drive::Driver::kFrameSeconds)) : 0;
}

}  // namespace

void BoardWatch::Begin() {
    m_seen.clear();
    m_shots.clear();
}

const BoardWatch::Seen* BoardWatch::Find(const BoardGameUnitScript& unit) const {
    const auto found = std::ranges::find(m_seen, unit.GetLifetime(),
                                         [](const Seen& seen) { return seen.unit.GetLifetime(); });
    return found != m_seen.end() ? &*found : nullptr;
}

ClassRecord* BoardWatch::RecordOf(UnitType type) {
    return type == UnitType::None ? nullptr : &m_outcome.classes.at(static_cast<std::size_t>(type));
}

void BoardWatch::Look() {
    ++m_frame;
    while (!m_shots.empty() && m_frame - m_shots.front().frame > kShotFrames) m_shots.pop_front();
    const Ref<BoardUnitManager> roster = BoardUnitManager::GetInstance();
    if (!roster) return;

    std::vector<Seen> now;
    // The shots first, so that one fired and landed between two looks is there to be credited.
    for (const Ref<BoardGameUnitScript>& unit : roster->m_list) {
        if (!unit || unit->isObject()) continue;
        const UnitStatus& status = unit->GetStatus();
        now.push_back({unit, status.Vital, {status.CoolTimes.begin(), status.CoolTimes.end()}});
        const Seen* before = Find(*unit);
        if (!unit->isAlly() || before == nullptr) continue;
        for (std::size_t gun = 0; gun < now.back().reloads.size() && gun < before->reloads.size(); ++gun) {
            if (now.back().reloads[gun] <= before->reloads[gun]) continue;
            // The fire duty aims at the nearest foe, as the roster names it.
            const Ref<BoardGameUnitScript> target = roster->GetNearEnemy(unit);
            const UnitStatus* aim = target ? &target->GetStatus() : nullptr;
            m_shots.push_back(
                {.shooter = unit->GetUnitType(),
                 .target = target ? target->GetLifetime() : Lifetime{},
                 .damage = CalcDamage(status.GetAtk(), 1, aim ? aim->GetDef() : 0, status.GetIgnoreArmor()),
                 .frame = m_frame,
                 // A frame early, for the steps of a flight that began part-way through one.
                 .landing = m_frame + (target ? FlightFrames(*unit, *target) : 0) - 1});
        }
    }
    for (const Seen& seen : now) {
        const Seen* before = Find(*seen.unit);
        if (before == nullptr) continue;
        // What went beyond the last health did nothing.
        const int lost = std::max(0, before->vital) - std::max(0, seen.vital);
        if (lost <= 0) continue;
        if (seen.unit->isAlly()) {
            if (ClassRecord* record = RecordOf(seen.unit->GetUnitType())) record->taken += lost;
        } else {
            Credit(*seen.unit, lost, seen.vital <= 0);
        }
    }
    m_seen = std::move(now);
}

void BoardWatch::Credit(const BoardGameUnitScript& enemy, int lost, bool isFatal) {
    // A last hit takes only what was left, so any shot that carries as much may have dealt it: the one that
    // can have landed last, since a shell lands as soon as its flight is over.
    const auto distance = [this, lost, isFatal](const Shot& shot) {
        const bool mayHaveFinished = isFatal && shot.damage >= lost;
        return std::pair(!mayHaveFinished,
                         mayHaveFinished ? std::abs(m_frame - shot.landing) : std::abs(shot.damage - lost));
    };
    const auto nearest = [&](bool isAtEnemy, bool isLanded) {
        auto best = m_shots.end();
        for (auto shot = m_shots.begin(); shot != m_shots.end(); ++shot) {
            if (isAtEnemy && shot->target != enemy.GetLifetime()) continue;
            if (isLanded && shot->landing > m_frame) continue;
            if (best == m_shots.end() || distance(*shot) < distance(*best)) best = shot;
        }
        return best;
    };
    auto shot = nearest(true, true);
    if (shot == m_shots.end()) shot = nearest(false, true);
    if (shot == m_shots.end()) shot = nearest(true, false);
    if (shot == m_shots.end()) shot = nearest(false, false);
    if (shot == m_shots.end()) {
        m_outcome.untraced += lost;
        return;
    }
    if (ClassRecord* record = RecordOf(shot->shooter)) {
        record->damage += lost;
        record->kills += isFatal ? 1 : 0;
    }
    m_shots.erase(shot);
}

}  // namespace hexfront::bot
