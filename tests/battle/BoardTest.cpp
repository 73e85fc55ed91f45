/*
 * Checks the board's rules and what the screen tells of them: who may stand where, which cells are
 * drawn for spawning, whom a unit targets, how drags and taps land, and how damage, bars and the
 * popup read. Tests of the rules clear the board and put units straight into the roster, while
 * tests of input go through a normal sortie and move the pointer. The order of steps matters in
 * many of them, as a later case often starts from the place where the one before left its units.
 */
#include <map>

#include "BattleTest.h"
#include "battle/hud/BattleSceneUIScript.h"
#include "battle/hud/CameraShake.h"
#include "battle/hud/DamageEffect.h"
#include "battle/hud/UnitUIScript.h"
#include "engine/ui/Canvas.h"

namespace hexfront {
namespace {

/// The endless mode's board has all its cells, and spawn cells from row 5 up.
class Board : public BattleTest {
protected:
    static constexpr int kTank = 14;
    static constexpr int kArtillery = 24;
    static constexpr int kPlane = 27;
    static constexpr int kEnemy = 105;
    static constexpr int kBoss = 151;

    // Clears the board only after the placement has begun, so that the units which the sortie
    // brought are gone too.
    void OpenEmptyBoard() {
        Sortie(kEndless, kFullPlatoon);
        AwaitPlacement();
        Roster().Import({});
    }
    static Unit Ally(int unitId, Vec2i cell) {
        return Roster().Add(cell, Service().LoadUnit(unitId)->CalcStatus(), unitId);
    }
    static Unit Enemy(Vec2i cell, int row = kEnemy) { return Roster().AddEnemy(cell, row, -1); }
};

TEST_F(Board, KnowsWhoMayStandWhere) {
    OpenEmptyBoard();
    const Unit tank = Ally(kTank, {1, 1});
    const Unit plane = Ally(kPlane, {2, 1});
    const Unit enemy = Enemy({8, 1});
    const Unit boss = Enemy({5, 3}, kBoss);
    Roster().AddBench(2, Service().LoadUnit(kTank)->CalcStatus(), 0);

    const struct {
        const char* what;
        Vec2i cell;
        Unit unit;
        // The two answers are independent: isOut asks whether the place is barred to this unit,
        // isLock whether something is in the way. A free bench slot is out but not locked, and
        // another unit's cell is locked but not out.
        bool isOut, isLock;
    } cases[]{
        {"its own cell", {1, 1}, tank, false, false},
        {"another's cell", {8, 1}, tank, false, true},
        {"under a plane", {2, 1}, tank, false, false},
        {"a plane over a tank", {1, 1}, plane, false, false},
        {"an ally on a spawn cell", {4, 6}, tank, true, true},
        {"an enemy on a spawn cell", {4, 6}, enemy, false, false},
        {"a plane in the top row", {0, 7}, plane, true, false},
        {"off the board", {10, 0}, enemy, true, true},
        {"beside a boss", {4, 3}, tank, false, true},
        {"a boss at the edge", {0, 4}, boss, true, true},
        {"a boss next to a tank", {2, 2}, boss, false, true},
        {"a free bench slot", Bench(1), tank, true, false},
        {"a taken bench slot", Bench(2), tank, true, true},
        {"beyond the bench", Bench(8), tank, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Map().IsOut(c.cell, c.unit), c.isOut) << c.what;
        EXPECT_EQ(Map().IsLock(c.cell, c.unit), c.isLock) << c.what;
    }

    // From x 5 the boss barred cell 4 of her row. One step to the right she must hold cell 7 and
    // have let go of cell 4.
    boss->SetPos({6, 3});
    EXPECT_TRUE(Map().IsCanCreateArea({4, 3}));
    EXPECT_EQ(Map().GetMapNode({7, 3})->GetGroundUnit(), boss);
}

TEST_F(Board, DrawsFreeCellsUntilNoneIsLeft) {
    OpenEmptyBoard();
    int spawned = 0;
    // Filling each drawn cell makes the next draw choose from fewer, until NoneVec ends the loop.
    // A draw that offered a taken cell would fail the second assertion instead of looping on.
    for (Vec2i cell; (cell = Map().GetRandomEnemySpawnFreeNode(false)) != MapManager::NoneVec; ++spawned) {
        ASSERT_TRUE(Map().GetMapNode(cell)->IsEnemySpawner());
        ASSERT_FALSE(Roster().FindUnit(cell));
        Enemy(cell);
    }
    EXPECT_EQ(spawned, 18);

    // With one gap in a full field, a random draw has a single right answer. The wait lets the
    // removal finish, so that the cell counts as free.
    Roster().FindUnit({4, 6})->Destroy();
    Drive("wait 1");
    EXPECT_EQ(Map().GetRandomEnemySpawnFreeNode(false), Vec2i(4, 6));
    // The same gap does not satisfy a draw with true.
    EXPECT_EQ(Map().GetRandomEnemySpawnFreeNode(true), MapManager::NoneVec);

    while (Map().GetRandomFreeNode(false) != MapManager::NoneVec) Enemy(Map().GetRandomFreeNode(false));
    // With no free cell left, the button must add nobody and report exactly one error. Taking the
    // errors here also picks that one up.
    Roster().AddUnitButton(Service().LoadUnit(kTank));
    EXPECT_TRUE(Roster().GetAllyList().empty());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Board, NamesEachUnitsTarget) {
    OpenEmptyBoard();
    const Unit tank = Ally(kTank, {4, 2});
    const Unit artillery = Ally(kArtillery, {3, 2});
    const Unit plane = Ally(kPlane, {1, 2});
    // An obstacle right beside the tank, which must not count as an enemy.
    Roster().AddObject(5, 2, false);
    EXPECT_FALSE(Roster().GetNearEnemy(tank));

    const Unit far = Enemy({8, 2});
    // Both stand in row 2, and the plane gets no target from that.
    EXPECT_FALSE(Roster().GetNearEnemy(plane)) << "it lies straight ahead";
    const Unit first = Enemy({4, 4});
    // Both newcomers are two rows from the tank, so the tie goes to the one who came first. The
    // artillery passes over them for the enemy five cells away.
    const Unit second = Enemy({4, 0});
    EXPECT_EQ(Roster().GetNearEnemy(tank), first);
    EXPECT_EQ(Roster().GetNearEnemy(artillery), far) << "the others are too close";

    // Stealth takes the first out of the choice, which leaves the second. Hate then outweighs
    // distance: the far one is four cells off and still wins over one at two.
    first->AddStatusEffect({.RemainTime = 9, .IsStealth = true});
    EXPECT_EQ(Roster().GetNearEnemy(tank), second);
    far->AddStatusEffect({.RemainTime = 9, .IsHate = true});
    EXPECT_EQ(Roster().GetNearEnemy(tank), far);
}

TEST_F(Board, ARebuiltBossStillTakesItsLimbsWithIt) {
    OpenEmptyBoard();
    Enemy({5, 3}, kBoss);
    // The import builds the units anew, so the tie between the boss and her two limbs has to be
    // made again. If it were lost, destroying her would leave two units in the list.
    Roster().Import(Roster().Export());
    ASSERT_EQ(Roster().m_list.size(), 3U);

    Roster().FindUnit({5, 3})->Destroy();
    m_driver->RunFrames();
    EXPECT_TRUE(Roster().m_list.empty());
}

TEST_F(Board, TakesSixAlliesAndSendsRefusedDropsBack) {
    Sortie(kEndless, PlatoonData::Of({1, 14, 20, 16, 24, 3, 2, 8}));
    AwaitPlacement();
    // The table below picks allies by their index in this list, which has to match their bench
    // slots.
    const std::vector<Unit> allies = Roster().GetAllyList();
    // Slots 0 to 4 go to cells 2 to 6 of row 1, one short of the limit.
    for (int slot = 0; slot < 5; ++slot) DragUnit(Bench(slot), {slot + 2, 1});

    // The rows run in order and build on each other. The sixth ally takes {4, 3} and moves on to
    // {5, 3}, so the seventh is dropped on a free cell and only the limit can turn her away.
    const struct {
        const char* what;
        int ally;
        Vec2i drop, endsOn;
        bool isTold = false;
    } drags[]{
        {"onto an ally", 5, {2, 1}, Bench(5)},
        {"onto a spawn cell", 5, {4, 5}, Bench(5)},
        {"onto a taken bench slot", 0, Bench(7), {2, 1}},
        {"the sixth", 5, {4, 3}, {4, 3}},
        {"one of six moves on", 5, {5, 3}, {5, 3}},
        {"the seventh", 6, {4, 3}, Bench(6), true},
        {"back to the bench", 5, Bench(0), Bench(0), true},
    };
    for (const auto& drag : drags) {
        const Unit ally = allies.at(drag.ally);
        DragUnit(ally->GetPos(), drag.drop);
        EXPECT_EQ(ally->GetPos(), drag.endsOn) << drag.what;
        // The figure has to be back as well, to within a pixel, and not just the unit's recorded
        // cell.
        EXPECT_LT(
            distance(Camera::Main()->WorldToScreen(ally->GetObject().WorldPosition()), PointOf(drag.endsOn)),
            1)
            << drag.what;
        EXPECT_EQ(drive::IsTextVisible("6体までです"), drag.isTold) << drag.what;
    }
}

TEST_F(Board, AnAllyCanBePickedUpByHerFace) {
    Sortie(kEndless, kStarters);
    AwaitPlacement();
    const Unit ally = Roster().FindUnit(Bench(0));
    // A canvas offset turned into screen pixels, so it still meets the face when the window's
    // scale differs.
    const Vec2 face = Canvas::ToScreen({0, 75});

    m_driver->TapAt(PointOf(Bench(0)) + face);
    EXPECT_EQ(ally->GetPos(), Bench(0));
    EXPECT_TRUE(IsShown("UnitPopup"));
    // Both ends carry the same offset. The drop has to allow for where she was grabbed, or she
    // would land on the cell behind the pointer.
    m_driver->Drag(PointOf(Bench(0)) + face, PointOf({4, 2}) + face);
    EXPECT_EQ(ally->GetPos(), Vec2i(4, 2));
}

TEST_F(Board, EveryCellCanBeTappedAtAnyWindowShape) {
    for (const Vec2i size : {Vec2i(1600, 900), Vec2i(2400, 1080), Vec2i(1440, 1080), Vec2i(720, 1280)}) {
        // Set before the login, which boots the game with it. Sortie() alone would keep the
        // running game and its old window.
        m_setup.options.size = size;
        LogIn();
        Sortie(kEndless, kFullPlatoon);
        AwaitPlacement();
        // The popup stays open from here on, and must cover no cell.
        Drive("tap Bench0");
        const Unit ally = Roster().FindUnit(Bench(0));
        for (int x = 0; x < MapManager::width; ++x) {
            for (int y = 0; y < MapManager::height; ++y) {
                // Called before each tap, so that the popup is up whatever the last tap did to it.
                Battle().ShowStatus(ally);
                const std::optional<Vec2> point = drive::PointOfObject(fmt::format("Cell{}_{}", x, y));
                ASSERT_TRUE(point) << x << ',' << y << " at " << size.x;
                m_driver->TapAt(*point);
                ASSERT_TRUE(IsShown("Cursor")) << x << ',' << y << " at " << size.x;
                const Vec2 cursor = Object::Find("Cursor")->WorldPosition();
                // Turning the cursor's place back into a cell proves that the tap met this cell
                // and not a neighbour.
                EXPECT_EQ(MapPos::ToMapPos(cursor, 1), Vec2i(x, y)) << "at " << size.x;
            }
        }
    }
}

TEST_F(Board, IgnoresPressesUnderADialogAndDuringTheFight) {
    Sortie(kEndless, kStarters);
    AwaitPlacement();
    const Unit second = Roster().FindUnit(Bench(1));
    DragUnit(Bench(0), {4, 0});

    Drive("tap OptionButton\nuntil object BattleOptionWindow");
    DragUnit(Bench(1), {0, 0});
    EXPECT_EQ(second->GetPos(), Bench(1));

    Drive("tap CancelButton\ntap EnterButton");
    // Press and release are pushed singly because the fight has to begin between them. A drag that
    // was started in time must not drop the unit once the fight is on. The whole drag after it
    // covers a press made during the fight.
    Input::Get().Push(MouseEvent{PointerAction::Press, PointOf(Bench(1))});
    AwaitFight();
    Input::Get().Push(MouseEvent{PointerAction::Release, PointOf({0, 0})});
    DragUnit(Bench(1), {0, 0});
    EXPECT_EQ(second->GetPos(), Bench(1));
}

TEST_F(Board, TheCameraRestsAfterOverlappingShakes) {
    Sortie(kOneWave, kStarters);
    const Object& camera = Camera::Main()->GetObject();
    const Vec3 rest = camera.WorldPosition();
    // Each shake begins while the camera is still displaced by the one before. One that took that
    // place for the resting place would leave the camera off its spot at the end.
    for (int shake = 0; shake < 3; ++shake) {
        CameraShake::GetInstance()->Shake(0.15F, 0.1F);
        m_driver->RunFrames();
        EXPECT_NE(camera.WorldPosition(), rest);
    }
    Drive("wait 0.3");
    EXPECT_EQ(camera.WorldPosition(), rest);
}

TEST_F(Board, ADamageNumberReadsFromLeftToRightAndGoes) {
    OpenEmptyBoard();
    const Unit tank = Ally(kTank, {4, 2});
    const auto read = [this] {
        Drive("wait 0.2");
        // The map sorts the slots by x, so the text is joined as the eye reads it, in whatever
        // order the children come. The wait further down lets the number vanish, so that the next
        // call can't find an old one.
        std::map<float, std::string> byPlace;
        for (const Ref<Text>& slot :
             Object::FindComponent<DamageEffect>()->GetObject().GetAllInChildren<Text>())
            byPlace[slot->GetObject().AnchoredPosition().x] += slot->GetText();
        std::string row;
        for (const auto& slot : byPlace) row += slot.second;
        Drive("wait 1");
        EXPECT_FALSE(Object::FindComponent<DamageEffect>());
        return row;
    };
    for (const int damage : {0, 10, 305}) {
        BattleSceneUIScript::GetInstance()->Damage(tank, damage);
        EXPECT_EQ(read(), std::to_string(damage));
    }
    BattleSceneUIScript::GetInstance()->Damage(tank, 1'234'567'890);
    const std::string cut = read();
    // So long a number may be cut, but only at the front and to no fewer than four digits: "7890"
    // passes, "1234" does not.
    EXPECT_TRUE(cut.size() >= 4 && std::string_view("1234567890").ends_with(cut)) << cut;
    BattleSceneUIScript::GetInstance()->Miss(tank);
    EXPECT_EQ(read(), "miss");
}

TEST_F(Board, BarsAndThePopupShowWhatHasChanged) {
    using Icon = UnitUIScript::EffectIcon;
    OpenEmptyBoard();
    const Unit tank = Ally(kTank, {4, 2});
    UnitStatus& status = tank->GetStatus();
    // The attack is 100 raised by 20 percent, which reads 120(+20). The defence is 120 less 20,
    // which reads 100(20), without a sign. Three changes fill three of the four icon places, and
    // None fills the last.
    status.Atk = 100;
    status.Def = 120;
    status.m_downDef = 20;
    tank->AddStatusEffect({.RemainTime = 9, .AtkRate = 20, .IsHate = true});

    EXPECT_EQ(UnitUIScript::IconsOf(status),
              (UnitUIScript::EffectIcons{Icon::AtkUp, Icon::DefDown, Icon::Taunt, Icon::None}));
    Drive("tap Cell4_2");
    EXPECT_TRUE(drive::IsTextVisible("120(+20)"));
    EXPECT_TRUE(drive::IsTextVisible("100(20)"));
}

}  // namespace
}  // namespace hexfront
