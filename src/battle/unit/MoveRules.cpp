/*
 * Picks a unit's next cell, and the facing it takes there, from a snapshot of the board. ScorerOf
 * chooses a rule by side and class; ChooseStep runs it over the unit's own cell and then the
 * neighbours and keeps the highest score. Some rules answer the very cell they were asked about,
 * while the facing rules use it for the score and answer the cell to which the unit's heading
 * leads.
 */
#include "battle/unit/MoveRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/MapPos.h"
#include "engine/core/Log.h"

namespace hexfront {
namespace {

constexpr int kSectors = 6;
constexpr float kHalfStep = 0.5F;
constexpr int kBestScore = 100;
/// Stands for the distance to an enemy when there is none.
constexpr int kNowhere = 10'000;

int Sector(Vec2 from, Vec2 to, float offset) {
    // A straight row of cells lies exactly on the edge of a sector, where rounding must not decide.
    constexpr float kNudge = 0.01F;
    const float degrees = std::atan2(to.x - from.x, to.y - from.y) / kRadiansPerDegree;
    // atan2 with x first counts clockwise from up, and the 360 keeps the sum positive. With offset
    // 270 a target to the right, at 90 degrees, gives 720.01 / 60 = 12, which is sector 0; with
    // offset 0 it is sector 1.
    return static_cast<int>((degrees + 360 + offset + kNudge) / (360.F / kSectors)) % kSectors;
}

Vec2 Centre(Vec2i cell) {
    return MapPos::To3DPos(cell.x, cell.y, 1);
}

int SquaredDistance(Vec2i a, Vec2i b) {
    // In half cells across and rows up, where it is a whole number.
    const Vec2i halves = MapPos::ToDotPos(a) - MapPos::ToDotPos(b);
    const int rows = a.y - b.y;
    // Rows lie half the root of 3 apart, hence the 3: a neighbour in the row gives (4 + 0) / 4 =
    // 1, a diagonal one (1 + 3) / 4 = 1.
    return (halves.x * halves.x + 3 * rows * rows) / 4;
}

/// The least that `measure` gives for any enemy, and `limit` at most.
template <class Measure>
int Least(const MoveSituation& unit, int limit, Measure measure) {
    for (const Vec2i enemy : unit.enemies) limit = std::min(limit, measure(enemy));
    return limit;
}

bool IsClosed(const MoveSituation& unit, Vec2i cell) {
    return unit.isOut(cell) || unit.isLock(cell);
}

bool _IsOldPos(const MoveSituation& unit, Vec2i cell) {
    return std::ranges::find(unit.oldCells, cell) != unit.oldCells.end();
}

Vec2i StepAhead(Vec2i from, float facing) {
    constexpr std::array kStepOrder{MapPos::kRight, MapPos::kDownRight, MapPos::kDownLeft,
                                    MapPos::kLeft,  MapPos::kUpLeft,    MapPos::kUpRight};
    // The cast drops a half step, so 2.5 moves as 2. The facing must be at least 0 and below 6, as
    // Turned leaves it, or `at` throws.
    return from + MapPos::GetAdds(from, kStepOrder.at(static_cast<std::size_t>(facing)));
}

float Turned(float facing, float sectors) {
    // The added 6 wraps a turn below zero: 0 and -0.5 give 5.5.
    return std::fmod(facing + sectors + kSectors, static_cast<float>(kSectors));
}

/// How a unit with a facing stands to the enemy that is nearest to a cell.
struct Bearing {
    float sector;
    bool isAhead;
    /// Its facing after one turn toward that enemy.
    float turned;
    bool isCellOut;
};

/// The rule that planes and enemies share. `steer` answers where the bearing takes them.
template <class Steer>
MoveChoice ScoreByFacing(const MoveSituation& unit, Vec2i cell, Steer steer) {
    // This lies below ChooseStep's starting score of -1, so these cells cannot win.
    if (cell == unit.pos || unit.isLock(cell)) return {-kBestScore, cell};
    const auto distanceTo = [cell](Vec2i enemy) { return MapPos::GetLength(cell, enemy); };
    const auto nearest = std::ranges::min_element(unit.enemies, {}, distanceTo);
    if (nearest == unit.enemies.end()) return {0, cell};

    const auto sector = static_cast<float>(FacingSector(Centre(unit.pos), Centre(*nearest)));
    const float off = Turned(sector, -unit.facing);
    const bool isOut = unit.isOut(cell);
    // An enemy three or more sectors clockwise is reached the other way round: facing 0.5 and
    // sector 5 give an `off` of 4.5, so a half step back to 0. A cell off the board doubles the
    // turn.
    const float turn = (off >= kSectors / 2.F ? -kHalfStep : kHalfStep) * (isOut ? 2.F : 1.F);
    MoveChoice choice = steer(Bearing{sector, off <= kHalfStep, Turned(unit.facing, turn), isOut});
    choice.score = kBestScore - distanceTo(*nearest);
    return choice;
}

MoveChoice ScoreWithoutClass(const MoveSituation& /*unit*/, Vec2i cell) {
    Log::Error("no way to move for the class None");
    // Equal scores leave the unit where it stands, since its own cell is considered first.
    return {0, cell};
}

}  // namespace

int HeadSector(Vec2 from, Vec2 to) {
    return Sector(from, to, 0);
}

int FacingSector(Vec2 from, Vec2 to) {
    return Sector(from, to, 270);
}

float GetMoveTime(UnitType type, bool isAlly) {
    if (!isAlly) return 2;
    switch (type) {
        case UnitType::CT:
        case UnitType::LT: return 0.4F;
        case UnitType::FIGHTER: return 0.42F;
        case UnitType::BOMBER: return 0.67F;
        default: return 0.8F;
    }
}

MoveChoice _CalcAIScoreMostNear(const MoveSituation& unit, Vec2i cell) {
    if (IsClosed(unit, cell)) return {0, cell};
    const auto steps = [cell](Vec2i enemy) { return MapPos::GetLength(cell, enemy); };
    return {kBestScore - Least(unit, kBestScore, steps), cell};
}

MoveChoice _CalcAIScoreMostNearAndMove(const MoveSituation& unit, Vec2i cell) {
    if (cell == unit.pos || IsClosed(unit, cell)) return {0, cell};
    const auto squared = [cell](Vec2i enemy) { return SquaredDistance(cell, enemy); };
    // Without enemies this is 100 - 10000, so the unit's own cell wins with its 0.
    return {kBestScore - Least(unit, kNowhere, squared), cell};
}

MoveChoice _CalcAIScoreMostFarAndMove(const MoveSituation& unit, Vec2i cell) {
    if (IsClosed(unit, cell)) return {0, cell};
    int farthest = 0;
    for (const Vec2i enemy : unit.enemies) farthest = std::max(farthest, SquaredDistance(cell, enemy));
    return {farthest, cell};
}

MoveChoice _CalcAILT(const MoveSituation& unit, Vec2i cell) {
    constexpr int kOrbit = 2;
    if (cell == unit.pos || _IsOldPos(unit, cell) || IsClosed(unit, cell)) return {0, cell};
    const auto offOrbit = [cell](Vec2i enemy) { return std::abs(kOrbit - MapPos::GetLength(cell, enemy)); };
    // At two cells from an enemy the score is 100, at one or three it is 99.
    return {kBestScore - Least(unit, kNowhere, offOrbit), cell};
}

MoveChoice _CalcAIScoreMostNear2(const MoveSituation& unit, Vec2i cell) {
    return ScoreByFacing(unit, cell, [&unit](const Bearing& bearing) {
        float direction = bearing.turned;
        // When the cell asked about is off the board, even an enemy ahead makes the unit veer half
        // a step anticlockwise.
        if (bearing.isAhead) direction = bearing.isCellOut ? Turned(unit.facing, -kHalfStep) : bearing.sector;
        return MoveChoice{.cell = StepAhead(unit.pos, direction), .direction = direction};
    });
}

MoveChoice _CalcAIScoreMostNear3(const MoveSituation& unit, Vec2i cell) {
    return ScoreByFacing(unit, cell, [&unit](const Bearing& bearing) {
        // With facing 0 and the enemy in sector 2, it turns on the spot to 0.5, 1 and 1.5; from
        // 1.5 the enemy counts as ahead and it steps off.
        if (!bearing.isAhead) return MoveChoice{.cell = unit.pos, .direction = bearing.turned};
        return MoveChoice{.cell = StepAhead(unit.pos, bearing.sector), .direction = bearing.sector};
    });
}

MoveScorer ScorerOf(UnitType type, bool isAlly) {
    if (!isAlly) return _CalcAIScoreMostNear3;
    switch (type) {
        case UnitType::CT:
        case UnitType::LT: return _CalcAILT;
        case UnitType::MT:
        case UnitType::HT: return _CalcAIScoreMostNear;
        case UnitType::TD:
        case UnitType::ARTY: return _CalcAIScoreMostFarAndMove;
        case UnitType::FIGHTER:
        case UnitType::BOMBER: return _CalcAIScoreMostNear2;
        default: return ScoreWithoutClass;
    }
}

MoveChoice ChooseStep(const MoveSituation& unit, MoveScorer scorer) {
    MoveChoice best{-1, unit.pos, unit.facing};
    const auto consider = [&](Vec2i cell) {
        const MoveChoice choice = scorer(unit, cell);
        // Strictly greater, so the first of equals stays; if no score beats -1, the unit keeps its
        // cell and facing.
        if (choice.score > best.score) best = choice;
    };
    consider(unit.pos);
    for (int v = 0; v < MapPos::VectorCount; ++v) consider(unit.pos + MapPos::GetAdds(unit.pos, v));
    return best;
}

}  // namespace hexfront
