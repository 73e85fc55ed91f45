/*
 * Drives the screen that makes a unit out of parts by scripts of taps and waits, then checks the
 * player's data behind it. Units with parts are offered by name, the one tapped last is made, and
 * owned or unownable units are left out.
 */
#include "data/LocalDBAccesser.h"
#include "drive/Sight.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using Creation = GameTest;

constexpr int kFirst = 5;
constexpr int kSecond = 8;
// Gets a part in the second test and still must not be offered: the unit that cannot be owned.
constexpr int kRival = 0;

ConnectionManager& Player() {
    return *ConnectionManager::GetInstance();
}

std::string PartsOf(int unitId) {
    return LocalDBAccesser::GetInstance()->GetUnitParam(unitId)->CharaName + "のパーツ";
}

TEST_F(Creation, SpendsOnePartOnTheUnitThatWasTappedLast) {
    BootToHome();
    Player().DebugEventFlagOn();
    for (const int id : {kFirst, kSecond}) Player().AddUnitParts(id, 2);
    Drive("tap UnitCreateButton\nuntil text " + PartsOf(kFirst));
    EXPECT_FALSE(Object::Find("CreateButton"));
    const Ref<Object> figure = Object::Find("Machine")->FindDescendant("Figure");
    const Vec3 rest = figure->WorldPosition();

    Drive("tap-text " + PartsOf(kFirst) + "\ntap-text " + PartsOf(kSecond) + "\ntap CreateButton\nwait 1");
    EXPECT_TRUE(drive::ReachableButtons().empty()) << "nothing may interrupt the machine";
    Drive("until text 獲得！\nwait 1\ntap-at 800 450\nuntil text " + PartsOf(kFirst));
    EXPECT_FALSE(drive::IsTextVisible(PartsOf(kSecond)));
    EXPECT_FALSE(Object::Find("CreateButton"));
    EXPECT_LT(distance(figure->WorldPosition(), rest), 0.01F);

    Drive("tap Back\nuntil screen Home\nwait 1");
    // Logging in again shows that the result was stored: the second unit has 2 - 1 = 1 part left,
    // the first keeps both.
    Relogin();
    EXPECT_NE(Player().LoadUnit(kSecond), nullptr);
    EXPECT_EQ(Player().LoadUnitPartsValue(kSecond), 1);
    EXPECT_EQ(Player().LoadUnit(kFirst), nullptr);
    EXPECT_EQ(Player().LoadUnitPartsValue(kFirst), 2);
}

TEST_F(Creation, OffersNoUnitThatIsOwnedOrCannotBe) {
    BootToHome();
    Player().AddUnit(kFirst);
    for (const int id : {kFirst, kRival}) Player().AddUnitParts(id, 1);
    Drive("tap UnitCreateButton\nuntil text 作成できるユニットがいません");
    EXPECT_FALSE(Object::Find("PartsRow"));
}

}  // namespace
}  // namespace hexfront
