#pragma once

#include <functional>
#include <span>

#include "data/UnitType.h"
#include "engine/core/Geometry.h"

// Where a unit goes next, and which way things lie.
namespace hexfront {

/// The frame of a turret that points from one point at another: sixths of a turn, clockwise from straight up.
int HeadSector(Vec2 from, Vec2 to);
/// The same for a hull, counted so that 0 steps right, 1 down-right and so on clockwise.
int FacingSector(Vec2 from, Vec2 to);

/// The seconds of one hop.
float GetMoveTime(UnitType type, bool isAlly);

/// What a unit knows when it chooses its step.
struct MoveSituation {
    Vec2i pos{0};
    /// In steps of half a sector.
    float facing = 0;
    std::span<const Vec2i> enemies;
    /// The cells that it left lately.
    std::span<const Vec2i> oldCells;
    std::function<bool(Vec2i)> isOut;
    std::function<bool(Vec2i)> isLock;
};

/// What a unit would do for the sake of a cell, and how much it likes that.
struct MoveChoice {
    int score = 0;
    Vec2i cell{0};
    float direction = 0;
};

using MoveScorer = MoveChoice (*)(const MoveSituation& unit, Vec2i cell);

/// Closes in.
MoveChoice _CalcAIScoreMostNear(const MoveSituation& unit, Vec2i cell);
/// Closes in, and never rests.
MoveChoice _CalcAIScoreMostNearAndMove(const MoveSituation& unit, Vec2i cell);
/// Keeps away from the farthest enemy.
MoveChoice _CalcAIScoreMostFarAndMove(const MoveSituation& unit, Vec2i cell);
/// Circles at two cells, and does not turn back.
MoveChoice _CalcAILT(const MoveSituation& unit, Vec2i cell);
/// Flies on while it banks toward the nearest enemy.
MoveChoice _CalcAIScoreMostNear2(const MoveSituation& unit, Vec2i cell);
/// Turns on the spot until it faces the nearest enemy, and then advances.
MoveChoice _CalcAIScoreMostNear3(const MoveSituation& unit, Vec2i cell);

MoveScorer ScorerOf(UnitType type, bool isAlly);

/// The best of the unit's own cell and its six neighbours, and of equals the first. The cell that it answers
/// may still turn out to be taken.
MoveChoice ChooseStep(const MoveSituation& unit, MoveScorer scorer);

}  // namespace hexfront
