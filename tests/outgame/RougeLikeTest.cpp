/*
 * Walks the route map of the endless mode by script and reads the state of its stops, links and
 * scroll position from the scene objects. The fixture boots straight onto the map, and a stop is
 * addressed by lane first and row second. The last test follows the sortie into battle and checks
 * what is handed over in QuestDataReceiver.
 */
#include <gmock/gmock.h>

#include "outgame/rougelike/RougeLikeMapScript.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

class RouteMap : public GameTest {
protected:
    RouteMap() { Boot("RougeLikeQuest"); }

    static Ref<Object> Stop(int lane, int row) { return Object::Find(fmt::format("Node{}_{}", lane, row)); }
    static bool IsGrey(int lane, int row) {
        return Stop(lane, row)->Get<SpriteRenderer>()->GetColor() != kWhite;
    }
    static bool CanAdvance() { return Object::Find("AdvanceButton")->Get<Button>()->IsInteractable(); }

    // Tells links apart by colour alone: one whose red is at or below one half is dimmed and not
    // counted.
    static auto LinksInUse() {
        return std::ranges::count_if(Object::Find("Route")->GetAllInChildren<LineRenderer>(),
                                     [](const Ref<LineRenderer>& link) { return link->GetColor().r > 0.5F; });
    }
};

TEST_F(RouteMap, AHopFollowsALinkPlaysItsTalkAndGreysWhatIsOutOfReach) {
    EXPECT_EQ(LinksInUse(), 55);
    EXPECT_FALSE(Stop(0, 0) || Stop(2, 9));
    // Read before the hop, because the kind of the stop names the talk that the log must show
    // afterwards.
    const int kind = Stop(0, 1)->Get<RougeLikeNodeScript>()->id;
    const std::string talk =
        "rougelike_" + Object::FindComponent<RougeLikeMapScript>()->GetNoodeData(kind)->NodeDataName;

    // A stop that is tapped during the hop is only read.
    Drive("tap Node0_1\nuntil text 1 - L\ntap AdvanceButton\ntap Node1_0\nwait 2\ntalk\nwait 1");
    EXPECT_THAT(m_log, testing::Contains(talk));
    // Of the 55 links, 45 stay lit after the first hop.
    EXPECT_EQ(LinksInUse(), 55 - 3 - 5 - 2);
    EXPECT_TRUE(IsGrey(1, 1) && IsGrey(2, 1) && IsGrey(2, 2));
    EXPECT_FALSE(IsGrey(0, 2) || IsGrey(1, 2));

    Drive("drag 650 400 650 560\nwait 2\ntap Node2_2\nuntil text 2 - R\nwait 0.1");
    // A grey stop can be tapped and read, but only one linked to the current stop, such as
    // Node1_2, can be advanced to.
    EXPECT_FALSE(CanAdvance());
    Drive("tap Node1_2\nwait 0.1");
    EXPECT_TRUE(CanAdvance());
}

TEST_F(RouteMap, TheScrollStopsAtBothEnds) {
    for (int drag = 0; drag < 12; ++drag) Drive("drag 520 150 520 850");
    Drive("wait 2\ntap Node1_9\nuntil text LAST");
    // An exact position is safe to expect because the scroll is held at its end, however many
    // drags came before.
    EXPECT_EQ(Object::Find("Route")->LocalPosition(), Vec3(0, -63, 0));
    for (int drag = 0; drag < 12; ++drag) Drive("drag 520 850 520 150");
    EXPECT_EQ(Object::Find("Route")->LocalPosition(), Vec3(0));
}

TEST_F(RouteMap, TheItemLibraryDescribesWhatIsTapped) {
    Drive(
        "tap ItemLibraryButton\ntap-text 予備履帯\nuntil text 修理用の履帯\nuntil text 味方全員の装甲 "
        "+3%\ntap CloseLibrary");
    EXPECT_FALSE(Object::Find("ItemLibrary"));
}

TEST_F(RouteMap, TheSortieSendsTheFirstPlatoonIntoTheEndlessBattleEvenInMidHop) {
    ConnectionManager& service = *ConnectionManager::GetInstance();
    for (const int id : {4, 5}) service.AddUnit(id);
    // The empty place in the middle must survive the hand-over: the battle gets unit 5, a null and
    // unit 4, not two units moved together.
    service.PlatoonSet({0, PlatoonData::Of({5, PlatoonData::kEmpty, 4})});
    // Values from an earlier sortie, which the endless battle must set back to 0.
    QuestDataReceiver::QuestId = 3;
    QuestDataReceiver::teamIndex = 2;

    // No wait follows the advance, so the sortie is tapped while the hop is still running.
    Drive("tap Node1_1\ntap AdvanceButton\ntap SortieButton\nuntil object PlacementHint");
    EXPECT_TRUE(QuestDataReceiver::IsRougeLike);
    EXPECT_EQ(QuestDataReceiver::QuestId, 0);
    EXPECT_EQ(QuestDataReceiver::teamIndex, 0);
    EXPECT_EQ(QuestDataReceiver::PlatoonUnitDatum,
              (QuestDataReceiver::Team{service.LoadUnit(5), nullptr, service.LoadUnit(4)}));
    EXPECT_FALSE(Object::Find("RouteMap"));
}

}  // namespace
}  // namespace hexfront
