/*
 * Plays the quest screens through scripted taps and checks visible text, reachable buttons and the
 * player's stock. The fixture boots into a known state, the tests change it through Player(), and
 * Open or Drive then brings up a screen that reads it. Screens hand the chosen quest and platoon
 * on through static fields of QuestDataReceiver, QuestListScript and HomeScript, which tests both
 * set and read. Tests that boot a second time check what is still there after a fresh start.
 */
#include <gmock/gmock.h>

#include "data/LocalDBAccesser.h"
#include "framework/screens/SceneLoader.h"
#include "outgame/quest/QuestListScript.h"
#include "player/ConnectionManager.h"
#include "player/QuestDataReceiver.h"
#include "story/home/HomeScript.h"
#include "support/GameTest.h"

namespace hexfront {
namespace {

using drive::IsTextVisible;
using drive::PointOfObject;
using Scene = SceneLoader::Scene;

class Quests : public GameTest {
protected:
    static constexpr int kStock = 50'000;

    /// A veteran first platoon with full stores, and no quest cleared.
    Quests() {
        Boot("SelectQuestType");
        // The group is static, so a value left by an earlier test in the same process would
        // otherwise decide which quests the list opens on.
        QuestListScript::m_questGroup.reset();
        // Units 4 and 5 are owned but stay out of the first platoon, which leaves them free for
        // tests that fill the second one.
        for (const int id : {1, 2, 3, 4, 5}) Player().AddUnit(id);
        Player().SetDebugLevel(40);
        Player().PlatoonSet({0, PlatoonData::Of({1, 2, 3})});
        Player().SetItemValue(item::kFuel, kStock);
        Player().SetItemValue(item::kAmmo, kStock);
    }

    void Open(Scene scene) {
        SceneLoader::LoadScene(scene);
        // The wait comes after the load because the script must not tap before the new screen is
        // up; the enum's name doubles as the screen name.
        Drive(fmt::format("until screen {}\nwait 0.2", EnumName(scene)));
    }

    /// From the sortie screen to the end of the result.
    void WinOnAuto() { Drive("tap SortieButton\nuntil screen Battle\ntap AutoButton\ntap ResultBackButton"); }

    // Clears quests in the player data alone, with no battle or screen, in the order given. Each
    // id counts as one quest run, which matters to tests that check the run counter.
    static void Clear(const std::vector<int>& questIds) {
        for (const int id : questIds) {
            Player().BeginQuest(id, 0);
            Player().QuestClear(1);
        }
    }

    /// Of one run by the first platoon.
    static int Cost(int UnitRow::*cost) {
        // Matches the fixture's first platoon, so the sum is right only while that platoon holds
        // units 1, 2 and 3. The member pointer picks the column, fuel or ammunition.
        int sum = 0;
        for (const int id : {1, 2, 3}) sum += Tables().GetUnitParam(id)->*cost;
        return sum;
    }

    static std::string Name(int questId) { return Tables().GetQuestData(questId)->QusetSubName; }
    static int Held(int itemId) { return Player().LoadItemValue(itemId); }
    static ConnectionManager& Player() { return *ConnectionManager::s_instance; }
    static LocalDBAccesser& Tables() { return *LocalDBAccesser::s_instance; }
};

TEST_F(Quests, TheMainRoadLeadsFromHomeToAVictoryAndOnToTheNextQuest) {
    Player().DebugEventFlagOn();
    Open(Scene::Home);
    Drive("tap-event QuestScene\ntap Story\nuntil text 初回\ntap GoButton");
    // Read before the battle so that the gain can be checked after the second boot.
    const int money = Held(item::kMoney);
    WinOnAuto();
    Drive("until screen QuestList\nwait 1");
    EXPECT_EQ(QuestDataReceiver::QuestId, 2);

    Boot("QuestList");
    EXPECT_TRUE(Player().GetQuestFlag(1));
    EXPECT_GT(Held(item::kMoney), money);
    // An exact value rather than a limit: one victory takes the cost of the three units once.
    EXPECT_EQ(Held(item::kFuel), kStock - Cost(&UnitRow::FuelCost));
}

// The rows share one player and run in order, so clears add up: quests 1 to 3 after the first row,
// 1 to 4 after the third, 1 to 5 after the fourth. The first two rows have the same last quest and
// flag yet expect 4 and then 2, because only the second finds the list already opened once.
TEST_F(Quests, AListOpensOnTheNewestQuestUnlessOneOfItsOwnWasJustRepeated) {
    const struct {
        const char* when;
        std::vector<int> newlyCleared;
        int lastPlayed;
        bool wasFirstClear;
        Scene list;
        int selected;
    } cases[]{
        {"first opening", {1, 2, 3}, 2, false, Scene::QuestList, 4},
        {"a repeat", {}, 2, false, Scene::QuestList, 2},
        {"a first clear", {4}, 4, true, Scene::QuestList, 5},
        {"the end of a chapter", {5}, 5, true, Scene::QuestList, 6},
        {"another list", {}, 5, true, Scene::ResourceQuest, 26},
        {"a repeat in another list", {}, 26, false, Scene::QuestList, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Clear(c.newlyCleared);
        QuestListScript::QuestId = c.lastPlayed;
        QuestListScript::IsFirstClear = c.wasFirstClear;
        Open(c.list);
        EXPECT_EQ(QuestDataReceiver::QuestId, c.selected);
        EXPECT_TRUE(PointOfObject("GoButton"));
        // The selected quest decides both checks. In the first row quest 4 is not cleared, so
        // there is no sweep and quest 5 stays hidden; in the second, quest 2 is cleared, so it can
        // be swept and quest 3 is listed.
        EXPECT_EQ(PointOfObject("SweepButton").has_value(), Player().GetQuestFlag(c.selected));
        EXPECT_EQ(IsTextVisible(Name(c.selected + 1)), Player().GetQuestFlag(c.selected));
    }
}

TEST_F(Quests, ARowShowsItsLevelItsWavesAndWhatEachRewardIsLikelyToPay) {
    Open(Scene::QuestList);
    // 1-1 is a single wave at level 1, and pays its first clear, one sure reward, one even and one rare.
    EXPECT_THAT(drive::VisibleTexts(),
                testing::IsSupersetOf({"1", "Waves  1", "初回", "確定", "中確率", "低確率"}));
    // The superset match above accepts extra texts, so the label that must be absent needs a check
    // of its own.
    EXPECT_FALSE(IsTextVisible("極稀"));
}

TEST_F(Quests, ANewChapterCanBeReachedBeforeItHasATabAndALockedOneOffersNothing) {
    // Five clears finish the first chapter and reach quest 6, the one that the last step starts
    // from the second chapter.
    Clear({1, 2, 3, 4, 5});
    Open(Scene::QuestList);
    Drive("tap-text " + Tables().GetQuestGroup(0)->ViewName);
    EXPECT_TRUE(IsTextVisible(Name(1)));
    EXPECT_FALSE(IsTextVisible(Tables().GetQuestGroup(1)->ViewName));
    EXPECT_FALSE(IsTextVisible("初回"));
    EXPECT_FALSE(PointOfObject("GoButton"));

    // The event is sent directly because the chapter has no visible tab to tap. Its number is the
    // index of the group: 2 is still locked, while 1 below has been reached.
    Drive("tap-event SelectStage 2");
    EXPECT_FALSE(IsTextVisible("Waves"));
    EXPECT_FALSE(PointOfObject("GoButton"));

    Drive(fmt::format("tap-event SelectStage 1\ntap-text {}\ntap GoButton\nuntil screen Quest", Name(6)));
    EXPECT_EQ(QuestDataReceiver::QuestId, 6);
}

TEST_F(Quests, ASortieNeedsMembersAndSuppliesAndSendsThePlatoonThatWasShown) {
    Player().DebugEventFlagOn();
    Player().PlatoonSet({1, PlatoonData::Of({4, 5})});
    Player().SetItemValue(item::kAmmo, 0);
    // Left over on purpose, as if from an endless battle, so that the last checks prove the sortie
    // clears it.
    QuestDataReceiver::IsRougeLike = true;
    Drive("tap Story\ntap GoButton\ntap SortieButton\nuntil text 出撃に必要な燃料、物資が足りません");
    // Ammunition is still zero here, yet the message is about members, so the platoon is checked
    // before the supplies.
    Drive(
        "tap-event PlatoonIndex 3\ntap SortieButton\nuntil text 出撃可能なメンバーが選択されていません\nwait "
        "2");
    // Neither refusal may begin a quest in the save data.
    EXPECT_EQ(Player().GetSaveData().QuestId, 0);

    Player().SetItemValue(item::kAmmo, kStock);
    Drive("tap-event PlatoonIndex 1\ntap SortieButton");
    // These events arrive after the sortie was accepted. They must not switch the platoon, begin
    // the quest a second time or leave the screen, which the checks on the platoon index and the
    // log below would reveal.
    for (const auto late :
         {ButtonEventType::PlatoonIndex, ButtonEventType::Enter, ButtonEventType::BackScene})
        SceneLoader::CallBack(late, 0, 0);
    Drive("until screen Battle");
    EXPECT_EQ(Player().GetSaveData().QuestId, 1);
    EXPECT_EQ(Player().GetSaveData().PlatoonIndex_1, 1);
    EXPECT_EQ(QuestDataReceiver::PlatoonUnitDatum,
              (QuestDataReceiver::Team{Player().LoadUnit(4), Player().LoadUnit(5)}));
    EXPECT_FALSE(QuestDataReceiver::IsRougeLike);
    EXPECT_THAT(m_log, testing::Not(testing::Contains("Already Begin Quest")));
}

TEST_F(Quests, ASweepOfThirtyTakesExactlyWhatItShowed) {
    const int fuel = 30 * Cost(&UnitRow::FuelCost);
    const int ammo = 30 * Cost(&UnitRow::BulletCost);
    Clear({1});
    // One unit of fuel short of thirty runs, while ammunition covers thirty with 7 to spare, so
    // fuel alone sets the limit.
    Player().SetItemValue(item::kFuel, fuel - 1);
    Player().SetItemValue(item::kAmmo, ammo + 7);
    Drive(fmt::format("tap Story\ntap-text {}\ntap SweepButton\ntap Minus", Name(1)));
    EXPECT_TRUE(PointOfObject("SweepEnter"));
    // The most runs are those that the supplies pay for: here one fewer than thirty.
    Drive("tap Max");
    EXPECT_TRUE(PointOfObject("SweepEnter"));
    EXPECT_THAT(drive::VisibleTexts(), testing::Contains("29"));
    // Plus may go past what can be paid, here from 29 to 30; the start button disappears instead.
    Drive("tap Plus");
    EXPECT_FALSE(PointOfObject("SweepEnter"));

    Player().SetItemValue(item::kFuel, fuel);
    // Stepping from 30 to 29 and back has the panel work out the count again with the fuel that
    // was just added.
    Drive("tap Minus\ntap Plus");
    EXPECT_THAT(drive::VisibleTexts(), testing::IsSupersetOf({std::to_string(fuel), std::to_string(ammo)}));
    // The first confirmation is declined; the exact totals below show that this costs nothing.
    Drive("tap SweepEnter\ntap-text いいえ\ntap SweepEnter");
    Drive(fmt::format("until text 燃料 {}、弾薬 {}を消費して1-1を30回掃討しますか？", fuel, ammo));
    Drive("tap-text はい\ntap SweepResultClose");
    EXPECT_EQ(Held(item::kFuel), 0);
    EXPECT_EQ(Held(item::kAmmo), 7);
    // One run from Clear plus the thirty that were swept.
    EXPECT_EQ(Player().GetSaveData().FlagAllCounts[counter::kQuestRuns], 31);
    EXPECT_FALSE(PointOfObject("SweepEnter"));

    // Without members a run costs nothing, so even the empty fuel store would cover it; the
    // members need a check apart from the supplies.
    Player().PlatoonSet({});
    Drive("tap Min");
    EXPECT_FALSE(PointOfObject("SweepEnter")) << "an empty platoon would sweep for nothing";
}

TEST_F(Quests, AnEventPlaysItsPrologueOnceAndItsTokensBuyUpToALimitThatOutlastsARestart) {
    const EventQuestRow event = *Tables().GetEventQuest(0);
    const int token = event.ExchangeItems.at(0);
    const ShopItemData look = Player().LoadShopData(event.EventShopId).ShopItemDatum.at(0);
    Drive("tap EventButton0\nuntil screen EventQuest\nwait 0.5");
    EXPECT_FALSE(PointOfObject("EventGoButton"));
    // No token has been earned yet, so this purchase has to fail, with exactly one error and no
    // skin.
    Drive("talk\ntap OfferButton");
    EXPECT_FALSE(Player().HasSkin(look.ItemId));
    EXPECT_FALSE(IsTextVisible("を購入しました"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("cant buy")));

    Drive("tap EventGoButton\ntap GoButton");
    WinOnAuto();
    Drive("until screen EventQuestList\ntap-event BackScene\nuntil screen EventQuest\nwait 1");
    // The button is back without another talk, which shows that the prologue is not played again.
    EXPECT_TRUE(PointOfObject("EventGoButton"));
    EXPECT_GT(Held(token), 0);

    // Pays for two purchases although the limit is one. The price of one is still held at the end,
    // so it is the limit and not the balance that ends the offer.
    Player().SetItemValue(token, 2 * look.CostValue);
    Drive("tap OfferButton\nuntil text 」を購入しました\nwait 1");

    Boot("EventQuest");
    Drive("until text 残り  0/1");
    EXPECT_TRUE(Player().HasSkin(look.ItemId));
    EXPECT_EQ(Held(token), look.CostValue);
}

TEST_F(Quests, AnEventThatHasEndedKeepsOnlyItsExchange) {
    Player().DebugEventFlagOn();
    // Static, so the last line sets it back to 0 for the tests that follow.
    HomeScript::EVENT_ID = 1;
    const std::string limit = Tables().GetEventQuest(1)->LimitDay;
    // The clock is put on the limit itself, so the exact moment of the limit already counts as
    // ended.
    ConnectionManager::LastGetTime = DateTime::Parse(limit).value();
    Open(Scene::EventQuest);
    // The screen leaves out whatever follows the last colon: a time of 12:30:00 would be expected
    // as 12:30.
    Drive(fmt::format("until text {}まで\nwait 0.5", limit.substr(0, limit.rfind(':'))));
    EXPECT_TRUE(PointOfObject("OfferButton"));
    EXPECT_FALSE(PointOfObject("EventGoButton"));
    HomeScript::EVENT_ID = 0;
}

TEST_F(Quests, TheExpeditionScreenEditsTheSecondPlatoonAndListsTheStagesThatAreReached) {
    Clear({1, 2, 3, 4, 5});
    Open(Scene::Expedition);
    EXPECT_FALSE(IsTextVisible("STAGE 3"));
    EXPECT_FALSE(PointOfObject("GoButton"));

    // Unit 2 starts in the first platoon and moves over when tapped, which leaves 1 and 3 there.
    // The event then takes out unit 4, the second of the three, and unit 5 closes the gap.
    for (const int id : {2, 4, 5}) Drive("tap-text " + Tables().GetUnitSkin(id, 0)->CharaName);
    Drive("tap-event PlatoonUnit 2");
    EXPECT_EQ(Player().PlatoonGet(1).ids, PlatoonData::Of({2, 5}));
    EXPECT_EQ(Player().PlatoonGet(0).ids, PlatoonData::Of({1, 3}));

    Drive(fmt::format("tap-text STAGE 2\ntap-text {}\ntap GoButton\nuntil screen Quest", Name(6)));
    EXPECT_EQ(QuestDataReceiver::QuestId, 6);
}

TEST_F(Quests, AnExpeditionRewardChipIsDescribedInThePanelBesideTheList) {
    // With 1-1 won, only 1-2 still pays five slots: its fourth is one sure item, its fifth one of three.
    Clear({1});
    Open(Scene::Expedition);
    // Chips count from zero, so Reward3 is the fourth slot and Reward4 the fifth.
    Drive("tap Reward3\nwait 0.2");
    EXPECT_TRUE(IsTextVisible(Tables().GetItemParam(12)->ItenName));
    EXPECT_FALSE(IsTextVisible("所持数")) << "the dialog of the other lists opened";
    EXPECT_FALSE(PointOfObject("Rewards"));

    // A tap on the panel puts it away before the next chip is tried. That chip has several
    // possible items, so the panel lists them under Rewards.
    Drive("tap ItemDescriptView\nwait 0.5\ntap Reward4\nwait 0.2");
    EXPECT_TRUE(PointOfObject("Rewards"));
}

TEST_F(Quests, TheFixedResourceListKeepsItsSelectionAcrossTabs) {
    Clear({1});
    Open(Scene::Result);
    Drive(fmt::format("tap-text {}\ntap-text 燃料", Name(2)));
    // The details of quest 2 are gone on the other tab, but the start button still sends the quest
    // tapped before the switch.
    EXPECT_FALSE(IsTextVisible("Waves"));
    Drive("tap GoButton\nuntil screen Quest");
    EXPECT_EQ(QuestDataReceiver::QuestId, 2);
}

TEST_F(Quests, TheCarouselGoesRoundAndADotTurnsASlideToItsPage) {
    const Ref<Image> page = Object::Find("Page0")->Get<Image>();
    std::vector<SpritePtr> shown{page->GetSprite()};
    // Three turns make a full round, so the fourth sprite must be the first again.
    for (int turn = 0; turn < 3; ++turn) {
        Drive("wait 5.6");
        shown.push_back(page->GetSprite());
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_EQ(shown[3], shown[0]);

    // The second dot is tapped while the turn to the first may still be running; the later tap has
    // to win.
    Drive("tap Dot2\ntap Dot1\nwait 1");
    EXPECT_EQ(page->GetSprite(), shown[1]);
}

}  // namespace
}  // namespace hexfront
