/*
 * Follows single units through moving, shooting, turning and falling, and checks that the cell a
 * unit records, the cells that hold her and the place where she is drawn agree in the end. Most
 * tests place units in an arena, start an action by hand, let some time pass and often break in
 * before it is over. Several rest on that timing, so an assertion in the middle makes sure that
 * the action was really under way when it was cut short.
 */
#include "ArenaTest.h"
#include "battle/figure/SDAnimScript.h"

namespace hexfront {
namespace {

using enum UnitName;

class BoardUnits : public ArenaTest {
protected:
    static std::vector<Vec2i> CellsHeldBy(Unit unit) {
        std::vector<Vec2i> cells;
        // Walks the board row by row: with a width of 10, i = 13 is cell {3, 1}. It asks the cells
        // and not the unit, so a hold she has forgotten to release shows up.
        for (int i = 0; i < MapManager::width * MapManager::height; ++i) {
            const Vec2i cell{i % MapManager::width, i / MapManager::width};
            if (Map().GetMapNode(cell)->GetGroundUnit() == unit) cells.push_back(cell);
        }
        return cells;
    }

    static void ExpectOn(Unit unit, Vec2i cell) {
        EXPECT_EQ(unit->GetPos(), cell);
        EXPECT_LT(distance(unit->GetObject().WorldPosition(), Vec3(MapManager::To3dPos(cell), 0)), 1e-4);
    }
};

TEST_F(BoardUnits, APlaneDoesNotShieldTheEnemyBelowHer) {
    const Unit plane = Ally(type3fighterhienkou, {0, 0});
    const Unit enemy = Enemy(kMedium, {4, 4});
    plane->SetPos({4, 4});
    // A lookup by cell finds the plane here and not the enemy, so a shell that chose its victim
    // that way would hit the wrong one.
    ASSERT_EQ(Roster().FindUnit({4, 4}), plane);
    Ally(pzivh, {2, 4})->Fire(enemy, 100);
    Drive("wait 2");
    EXPECT_LT(enemy->GetStatus().Vital, enemy->GetStatus().MaxVital);
    EXPECT_EQ(plane->GetStatus().Vital, plane->GetStatus().MaxVital);
}

TEST_F(BoardUnits, AHopThatIsCutShortEndsOnTheOneCellThatItHolds) {
    Enemy(kMedium, {9, 0});
    const Unit stopped = Ally(pzivh, {0, 0});
    const Unit moved = Ally(pzivh, {0, 2});
    stopped->BeginAI();
    moved->BeginAI();
    Drive("wait 0.7");
    // She is still booked on her old cell but already drawn on the way to the next, so the hop is
    // under way.
    ASSERT_EQ(stopped->GetPos(), Vec2i(0, 0));
    ASSERT_GT(stopped->GetObject().LocalPosition().x, 0.2);

    stopped->StopAI();
    // Keeps the AI, which goes on running for her, from walking her off the cell she is put on.
    moved->GetStatus().statusEffectList.push_back({.RemainTime = 9, .IsDontMove = true});
    moved->SetPos({5, 3});
    Drive("wait 2");
    // The stopped unit finishes her hop onto {1, 0}, while the moved one goes where she was put.
    // Neither may keep a hold on the cell she left or the one she was heading for.
    for (const auto& [unit, cell] : {std::pair{stopped, Vec2i(1, 0)}, {moved, Vec2i(5, 3)}}) {
        ExpectOn(unit, cell);
        EXPECT_EQ(CellsHeldBy(unit), std::vector{cell});
    }
}

TEST_F(BoardUnits, ShellsAndShadowsGoWithTheirUnit) {
    const Unit ally = Ally(bison, {0, 0});
    // The reset has to come second, since it clears the ally away too. That is also why the damage
    // is asked for only in the first round.
    for (const bool isReset : {false, true}) {
        const Unit rival = Enemy(kRival, {9, 7});
        rival->Fire(100);
        Drive("wait 0.1");
        ASSERT_TRUE(Object::Find("Shell") && Object::Find("FigureShadow"));

        if (isReset) {
            Roster().Import({});
        } else {
            rival->Destroy();
        }
        Drive("wait 0.1");
        EXPECT_FALSE(Object::Find("Shell") || Object::Find("FigureShadow")) << isReset;
        Drive("wait 1");
        EXPECT_TRUE(isReset || FireTaken(ally) == 0);
    }
}

TEST_F(BoardUnits, AFigureTurnsTowardWhatSheShootsAt) {
    const Unit rival = Enemy(kRival, {4, 2});
    // Looked up while the rival is the only unit, since a search by name could find an ally's
    // figure later.
    const Ref<Object> figure = Object::Find("Figure");
    const Ref<Object> tail = Object::Find("tail");
    // One target in each diagonal direction from {4, 2}. For {2, 4} she has to show her back, with
    // her tail on the right, away from the target.
    for (const Vec2i cell : {Vec2i(2, 0), Vec2i(6, 0), Vec2i(2, 4), Vec2i(6, 4)}) {
        SCOPED_TRACE(fmt::format("{} {}", cell.x, cell.y));
        rival->Fire(Ally(pzivh, cell), 100);
        Drive("wait 0.1");
        EXPECT_EQ(figure->Get<SDAnimScript>()->IsBack(), cell.y > 2);
        EXPECT_EQ(tail->WorldPosition().x > figure->WorldPosition().x, cell.x < 4);
    }
}

// Seen from behind she is turned about and mirrored once more, and her limbs change sides in depth.
TEST_F(BoardUnits, AFigureFacesAsHerFlagsSay) {
    Enemy(kRival, {4, 2});
    const Ref<Object> figure = Object::Find("Figure");
    const Ref<SDAnimScript> sd = figure->Get<SDAnimScript>();
    const Ref<Object> arm = figure->FindDescendant("RightArm")->FindDescendant("upperArm");
    const float armDepth = arm->LocalPosition().z;
    // A depth of 0 would look the same on both sides, and the check of the sign below would prove
    // nothing.
    ASSERT_NE(armDepth, 0);

    const struct {
        bool isLeft, isBack;
        // Either flag alone flips the scale, and both together cancel out: left and back gives -1
        // again, as with neither.
        float scale;
    } cases[]{{false, false, -1}, {true, false, 1}, {false, true, 1}, {true, true, -1}};
    for (const auto& [isLeft, isBack, scale] : cases) {
        SCOPED_TRACE(fmt::format("left {} back {}", isLeft, isBack));
        sd->SetLeft(isLeft);
        sd->SetBack(isBack);
        Drive("wait 0.1");
        EXPECT_EQ(figure->LocalScale().x, scale);
        const Quat turn = isBack ? Euler(0, 180, 0) : kNoRotation;
        // A quaternion and its negative are the same turn, hence the absolute value.
        EXPECT_GT(std::abs(dot(figure->LocalRotation(), turn)), 0.9999F);
        EXPECT_FLOAT_EQ(arm->LocalPosition().z, isBack ? -armDepth : armDepth);
    }
}

TEST_F(BoardUnits, CoverStopsOnlyTheEnemyAndArtilleryShootsOverEverything) {
    const Unit enemy = Enemy(kMedium, {8, 0});
    const Unit tank = Ally(pzivh, {1, 0});
    const Unit gun = Ally(bishop, {0, 0});
    MapManager::CreateNonBlock(4, 0);
    const Unit cover = Roster().FindUnit({4, 0});
    cover->GetStatus().Agi = -1;
    tank->Fire(70);
    enemy->Fire(100);
    Drive("wait 1");
    // The cover at x 4 lies between the two. The tank's 70 gets past it, and the enemy's shot does
    // not reach the tank.
    EXPECT_EQ(std::tuple(FireTaken(enemy), FireTaken(tank), cover->GetStatus().Vital), std::tuple(70, 0, 1));

    MapManager::CreateBlock(6, 0);
    enemy->GetStatus().Agi = 100;
    tank->Fire(70);
    gun->Fire(5);
    Drive("wait 2");
    EXPECT_EQ(FireTaken(enemy), 170);
}

TEST_F(BoardUnits, ABossCarriesItsLimbsOnTheirOwnCellsInEveryRow) {
    // One even and one odd row, as offsets for the limbs that suit one might miss in the other.
    for (const Vec2i cell : {Vec2i(4, 6), Vec2i(4, 5)}) {
        ClearBoard();
        const Unit boss = Enemy(kBoss, cell);
        boss->FixPos();
        ASSERT_EQ(boss->GetChilds().size(), 2);
        for (const Unit& limb : boss->GetChilds()) ExpectOn(limb, limb->GetPos());
    }
}

TEST_F(BoardUnits, ASecondDropInLeavesAUnitWhereOneWould) {
    const Unit tank = Ally(pzivh, {0, 0});
    const Unit plane = Ally(me264, {2, 0});
    // Each fall starts 0.3 seconds after the last. A fall that took the body's momentary place or
    // size as its goal would leave her there.
    for (int i = 0; i < 3; ++i) {
        tank->FallChara();
        plane->FallChara();
        Drive("wait 0.3");
    }
    Drive("wait 3");
    EXPECT_EQ(tank->GetBodyPosition(), Vec3(0));
    EXPECT_EQ(tank->GetObject().LocalScale(), Vec3(1));
    EXPECT_EQ(Vec2(plane->GetBodyPosition()), Vec2(2, 0));
    // A plane ends up hovering, so any height from -0.76 to -0.54 will do.
    EXPECT_NEAR(plane->GetBodyPosition().z, -0.65, 0.11);
}

TEST_F(BoardUnits, OneVeryLongFrameDoesNotHangAUnitThatIsHeld) {
    const Unit unit = Ally(pzivh, {0, 0});
    // The hold far outlasts the wait, even at 30 times the speed, so she can never take a step. An
    // AI that looped until a long frame's time was used up by moving would not come back, and
    // reaching the last line is the real proof.
    unit->AddStatusEffect({.RemainTime = 1000, .IsDontMove = true});
    unit->BeginAI();
    Time::SetScale(30);
    Drive("wait 1");
    ExpectOn(unit, {0, 0});
}

}  // namespace
}  // namespace hexfront
