/*
 * Plays the mission list and the gift box through the running game and compares what the screen
 * shows with what the player holds. Amounts are read from the service before a claim and again
 * after it, and in some tests after a new login too, to show that a reward is paid once and stays
 * paid. Gifts come from a file in the test's own server folder, which has to be set up and filled
 * before the game boots.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "data/LocalDBAccesser.h"
#include "framework/ui/ub.h"
#include "outgame/mission/MissionListScript.h"
#include "player/ConnectionManager.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;

class MissionsAndGifts : public GameTest {
protected:
    static int Held(int itemId) { return ConnectionManager::GetInstance()->LoadItemValue(itemId); }

    /// The captions of the missions' buttons from the top, each run of the same one told once.
    static std::vector<std::string> Standings() {
        // Keeps only the three captions a mission's button can have here: claimable, not yet met
        // and received. Then neighbours that are equal are merged, so claimable, claimable, unmet
        // becomes claimable, unmet. A caption that comes back further down stays in as a second
        // run, so a list in the wrong order does not pass.
        std::vector<std::string> texts = drive::VisibleTexts();
        std::erase_if(texts, [](const auto& text) {
            return text != "受取可" && text != "未達成" && text != "受取済み";
        });
        texts.erase(std::ranges::unique(texts).begin(), texts.end());
        return texts;
    }

    void Offer(const std::string& gifts) {
        std::ofstream(m_serverFolder.Path() / "giftitems_txt.txt") << gifts;
    }
};

TEST_F(MissionsAndGifts, AMissionPaysOnceAndDropsBelowTheUnfinished) {
    BootToHome();
    const MissionRow& first = *LocalDBAccesser::GetInstance()->GetMissionData(0);
    const int itemId = first.RewardIDs[0];
    // Worked out before the claim from the mission table, so the test holds for whatever amount
    // the table gives.
    const int afterwards = Held(itemId) + first.RewardValues[0];

    Drive("tap MissionButton\nuntil text 2027/03/04 05:00:00 更新");
    EXPECT_THAT(Standings(), ElementsAre("受取可", "未達成"));
    // The placeholder in a mission's title must have been replaced by its count.
    EXPECT_FALSE(drive::IsTextVisible("<COUNT>"));
    Drive("tap-text 受取可\ntap EnterButton\nwait 1");
    EXPECT_EQ(Held(itemId), afterwards);

    Relogin();
    // The finished mission has moved to the bottom, so the list is dragged up before its captions
    // are read.
    Drive("tap MissionButton\nwait 0.5\ndrag 600 760 600 200\nwait 2");
    EXPECT_THAT(Standings(), ElementsAre("未達成", "受取済み"));
    // The caption is on screen, as the line above shows, but offers no point to tap, so the reward
    // cannot be claimed again.
    EXPECT_FALSE(drive::PointOfText("受取済み"));
    EXPECT_EQ(Held(itemId), afterwards);
}

TEST_F(MissionsAndGifts, AClaimLeavesTheListWhereItWasScrolled) {
    BootToHome();
    ConnectionManager::GetInstance()->AddUnitBuildUpFlag();
    Drive("tap MissionButton\nwait 0.5\ndrag 600 600 600 560\nwait 1");
    // Finds the rows anew on each call, so the position after the claim is read from the list as
    // it is then.
    const auto scrolled = [] {
        return ub::SearchChild(Object::FindComponent<MissionListScript>()->GetObject(), "Rows")
            ->AnchoredPosition();
    };
    const Vec2 before = scrolled();
    // Without this the test could pass on a list that never moved, since an unscrolled position
    // would also be equal before and after.
    ASSERT_GT(before.y, 0);
    Drive("tap-text 受取可\ntap EnterButton\nwait 0.5");
    EXPECT_EQ(scrolled(), before);
    EXPECT_THAT(Standings(), ElementsAre("受取可", "未達成", "受取済み"));
}

TEST_F(MissionsAndGifts, AChainedMissionIsListedOnceItsForerunnerIsReceived) {
    BootToHome();
    const std::vector<MissionRow>& rows = LocalDBAccesser::GetInstance()->GetMissionList();
    // Picks the mission from the table by its properties, not by a fixed number: a main mission
    // with an open trigger of 0 or more waits for another one.
    const auto chained = std::ranges::find_if(rows, [](const MissionRow& row) {
        return row.MissoinType == mission_type::kMain && row.OpenTrigger >= 0;
    });
    // Stops the test here if there is none, because the iterator is dereferenced next.
    ASSERT_NE(chained, rows.end());
    // The title as the player sees it, with the count filled in; the raw one would never be found
    // on the screen.
    const std::string title =
        ReplaceAll(chained->MissionTitle, "<COUNT>", std::to_string(chained->TriggerCount));

    Drive("tap MissionButton\ntap MainTab\nwait 0.2");
    EXPECT_FALSE(drive::IsTextVisible(title));
    EXPECT_FALSE(drive::IsTextVisible("更新"));
    // Receives the forerunner through the service, without the screen, so the list has to be left
    // and opened again to show the change.
    ConnectionManager::GetInstance()->RecieveMissionRewardAsync(chained->OpenTrigger);
    Drive("tap HomeButton\nwait 0.5\ntap MissionButton\ntap MainTab\nuntil text " + title);
}

TEST_F(MissionsAndGifts, EachGiftIsReceivedOnceAndTheBadgeGoesWithTheLast) {
    UseOwnServerFolder();
    // The first gift has different minimum and maximum values, 5 and 9, so the total at the end
    // tells which of the two is granted.
    Offer(R"({"Hashes": ["a", "b"], "Items": [
        {"Title": "一つ目", "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 5, "maxvalue": 9}]},
        {"Title": "二つ目", "Items": [{"rewardtype": 1, "itemid": 3, "minvalue": 70, "maxvalue": 70}]}]})");
    BootToHome();
    const int before = Held(item::kDiamond);

    Drive("tap GiftButton\ntap-text 二つ目\ntap ReceiveButton\ntap EnterButton\nuntil text 受取済み");
    EXPECT_EQ(Held(item::kDiamond), before + 70);
    EXPECT_FALSE(drive::PointOfObject("ReceiveButton"));
    // One gift is still waiting, so the badge must be there after the first claim.
    Drive("tap HomeButton\nuntil object GiftBadge\nwait 0.5");

    Relogin();
    Drive("tap GiftButton\nuntil text 一つ目");
    // After a new login the received gift is no longer listed, although the server's file still
    // offers it.
    EXPECT_FALSE(drive::IsTextVisible("二つ目"));
    Drive(
        "tap ReceiveButton\ntap EnterButton\ntap ReloadButton\nuntil text 受け取れるプレゼントはありません");
    // 70 from the second gift and 5, the minimum value, from the first.
    EXPECT_EQ(Held(item::kDiamond), before + 75);
    EXPECT_FALSE(Object::Find("Detail"));
    Drive("tap HomeButton\nwait 1");
    EXPECT_FALSE(Object::Find("GiftBadge"));
}

}  // namespace
}  // namespace hexfront
