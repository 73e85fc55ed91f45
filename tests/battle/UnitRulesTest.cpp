/*
 * Calls the rules for damage, shots, movement and timed effects directly and compares them with
 * small tables of worked cases, without running a battle. Mover holds one unit with its
 * surroundings and turns them into the arguments of ChooseStep, while the other tests pass their
 * values straight in. Each table row stands alone, so a new case needs no set-up beyond its own
 * fields.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "battle/unit/FireRules.h"
#include "battle/unit/MoveRules.h"
#include "data/MapPos.h"
#include "data/UnitStatus.h"

namespace hexfront {
namespace {

using Cells = std::vector<Vec2i>;

bool Has(const Cells& cells, Vec2i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// At size 1 the centres of neighbouring cells are exactly one unit apart.
Vec2 Centre(Vec2i cell) {
    return MapPos::To3DPos(cell.x, cell.y, 1);
}

/// One unit on a full board.
struct Mover {
    UnitType type = UnitType::MT;
    bool isAlly = true;
    Vec2i pos{4, 2};
    float facing = 0;
    Cells enemies;
    Cells taken;
    Cells old;

    // Builds the two questions that ChooseStep asks about a cell: whether it is off the 10 by 8
    // board and whether it is barred. For a plane no cell is barred, neither an occupied one nor
    // one off the board, which is how the bomber at {9, 2} can end on {10, 2}. For everyone else
    // enemies block as well as taken cells.
    MoveChoice Choose() const {
        const auto isOut = [](Vec2i cell) { return cell.x < 0 || cell.x > 9 || cell.y < 0 || cell.y > 7; };
        const auto isLock = [&](Vec2i cell) {
            return !IsPlane(type) && (isOut(cell) || Has(taken, cell) || Has(enemies, cell));
        };
        return ChooseStep({pos, facing, enemies, old, isOut, isLock}, ScorerOf(type, isAlly));
    }
};

// Armour is subtracted after the spread: 100 * 1.1 - 40 = 70. At least a tenth of the spread
// attack remains, cut to a whole number, so 57 * 0.9 = 51.3 against 100 gives 5, and 9 gives 0.
// The ignored part is a percentage of the armour, held between 0 and 100: 25 turns 40 into 30, 250
// removes all of it and -50 changes nothing.
TEST(Damage, ArmourTakesItsShareButATenthGetsThrough) {
    const struct {
        int atk;
        float spread;
        int def;
        int ignored;
        int damage;
    } cases[]{
        {100, 1, 40, 0, 60},  {100, 1.1F, 40, 0, 70}, {57, 0.9F, 100, 0, 5}, {9, 1, 100, 0, 0},
        {100, 1, 40, 25, 70}, {100, 1, 40, 250, 100}, {100, 1, 40, -50, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcDamage(c.atk, c.spread, c.def, c.ignored), c.damage) << c.damage;
}

// Wear goes up in steps: 29 does nothing, 30 opens the first step and 90 the second, while 380
// wears no more than 120.
TEST(Damage, AnObstacleWearsByTheCalibre) {
    for (const auto& [calibre, wear] :
         {std::pair{29.F, 0}, {30, 1}, {89.9F, 1}, {90, 2}, {120, 3}, {380, 3}}) {
        EXPECT_EQ(CalcObstacleWear(calibre), wear) << calibre;
    }
}

// The shot leaves {1, 2} and the nearest stopper on its way wins, whatever the order of the list.
// If the target's cell is empty the shell flies on to {7, 2}. A stopper at {0, 2} lies behind the
// gun and does not count, so the target cell itself is returned.
TEST(Shots, TheFirstThingInTheLineTakesTheShell) {
    const Vec2i target{4, 2};
    const struct {
        const char* what;
        Cells stoppers;
        Vec2i hit;
    } cases[]{
        {"a clear line", {target, {2, 3}}, target},
        {"something in between", {target, {3, 2}, {2, 2}}, {2, 2}},
        {"someone behind a target that has died", {{7, 2}}, {7, 2}},
        {"nobody at all", {{0, 2}}, target},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TraceShot({1, 2}, target, [&c](Vec2i cell) { return Has(c.stoppers, cell); }), c.hit)
            << c.what;
    }
    EXPECT_THAT((std::array{Flight::Direct(0).Seconds(), Flight::Direct(3).Seconds(),
                            Flight::Direct(5).Seconds(), Flight::Arcing(3).Seconds()}),
                testing::ElementsAre(0.1F, 0.2F, 0.3F, 1.F));
    // The shell advances in jumps, not smoothly: at 0.4 of the flight it has not left yet, at 0.9
    // it is 100/180 of the way, and at 1 it has arrived.
    const Flight twoSteps = Flight::Direct(3);
    EXPECT_THAT((std::array{twoSteps.WayAt(0.4F), twoSteps.WayAt(0.9F), twoSteps.WayAt(1)}),
                testing::ElementsAre(0, 100.F / 180, 1));
}

TEST(Sectors, EveryNeighbourLiesInTheSectorThatStepsOntoIt) {
    // Indexed by the direction v of GetAdds, whose numbering differs from that of the sectors. The
    // head sector is the next one round and wraps, so direction 2 has sector 5 and head sector 0.
    const std::array sectors{0, 3, 5, 4, 1, 2};
    for (int i = 0; i < 80; ++i) {
        const Vec2i cell{i % 10, i / 10 + 1};
        for (int v = 0; v < MapPos::VectorCount; ++v) {
            const Vec2 next = Centre(cell + MapPos::GetAdds(cell, v));
            ASSERT_EQ(FacingSector(Centre(cell), next), sectors.at(v)) << i << " " << v;
            ASSERT_EQ(HeadSector(Centre(cell), next), (sectors.at(v) + 1) % 6) << i << " " << v;
        }
    }
}

TEST(Moves, EachClassHasItsOwnWay) {
    using enum UnitType;
    // The six neighbours of {4, 2}, where a Mover stands by default; used as taken cells they box
    // it in.
    const Cells all{{5, 2}, {3, 2}, {4, 3}, {3, 3}, {4, 1}, {3, 1}};
    const struct {
        const char* what;
        Mover unit;
        Vec2i cell;
        // Facing counts six to a full turn and wraps, so half a step back from 0 reads 5.5 and not
        // -0.5. Cases that leave this out still check that the facing ends at 0.
        float direction = 0;
    } cases[]{
        {"a medium closes in", {.enemies = {{0, 7}, {6, 2}}}, {5, 2}},
        {"and stays once it is there", {.type = HT, .enemies = {{5, 2}}}, {4, 2}},
        {"of two equal ways it takes the first", {.enemies = {{4, 4}}}, {4, 3}},
        {"unless that is taken", {.enemies = {{4, 4}}, .taken = {{4, 3}}}, {3, 3}},
        {"a destroyer flees the farthest enemy", {.type = TD, .enemies = {{2, 2}, {9, 2}}}, {3, 2}},
        {"a light tank circles at two cells", {.type = LT, .enemies = {{6, 2}}}, {4, 3}},
        {"and never turns back", {.type = CT, .enemies = {{6, 2}}, .old = {{4, 3}}}, {4, 1}},
        {"but rests without enemies", {.type = LT}, {4, 2}},
        {"an enemy advances on what it faces", {.isAlly = false, .enemies = {{8, 2}}}, {5, 2}},
        {"turns the short way first", {.isAlly = false, .enemies = {{5, 0}}}, {4, 2}, 0.5F},
        {"or backward from a half turn", {.isAlly = false, .enemies = {{0, 2}}}, {4, 2}, 5.5F},
        {"and boxed in keeps its facing",
         {.isAlly = false, .facing = 2, .enemies = {{0, 2}}, .taken = all},
         {4, 2},
         2},
        {"a plane flies on as it turns", {.type = FIGHTER, .enemies = {{0, 2}}, .taken = all}, {4, 3}, 5.5F},
        {"and turns harder at the edge",
         {.type = BOMBER, .pos = {9, 2}, .facing = 1, .enemies = {{12, 2}}},
         {10, 2},
         0},
    };
    for (const auto& c : cases) {
        const MoveChoice choice = c.unit.Choose();
        EXPECT_EQ(std::tuple(choice.cell.x, choice.cell.y, choice.direction),
                  std::tuple(c.cell.x, c.cell.y, c.direction))
            << c.what;
    }
}

// Effects of the same kind do not add up. For attack the best raise and the deepest cut count, 100
// + 100 - 30 = 170; once the first effect has lapsed, the two raises of 20 still count once, 100 +
// 20 - 30 = 90. Defence stops at 0 although -150 percent would take it to -50.
TEST(TimedEffects, TheStrongestRaiseAndCutApplyUntilTheyLapse) {
    UnitStatus status;
    status.Atk = status.Def = status.Agi = 100;
    status.statusEffectList = {
        {.RemainTime = 1, .MoveSpeedRate = 50, .AtkRate = 100, .IsHate = true},
        {.RemainTime = 3, .AtkRate = 20, .AgiRate = 1},
        {.RemainTime = 3, .AtkRate = 20, .DefRate = -150},
        {.RemainTime = 3, .AtkRate = -30, .ReloadRate = -25},
        {.RemainTime = 3, .AtkRate = -10},
    };
    const auto numbers = [&status] {
        return std::tuple(status.GetAtk(), status.GetDef(), status.GetAgi(), status.GetMoveSpeed(),
                          status.GetReloadSpeed(), status.IsHate());
    };
    EXPECT_EQ(numbers(), std::tuple(170, 0, 101, 1.5F, 0.75F, true));
    status.AgeEffects(2);
    EXPECT_EQ(numbers(), std::tuple(90, 0, 101, 1.F, 0.75F, false));
    status.AgeEffects(2);
    EXPECT_EQ(numbers(), std::tuple(100, 100, 100, 1.F, 1.F, false));
}

}  // namespace
}  // namespace hexfront
