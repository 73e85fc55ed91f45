/*
 * Checks what the player's record and the settings look like once stored and loaded again,
 * including texts that are damaged, odd or out of range. Most tests edit a record or a text, log
 * in with it and look at what the service made of it. The test server's clock is set by hand
 * through m_host, and stored texts can be read and replaced directly in m_store. The last test
 * plays thousands of random operations and demands that each stored record loads back as an equal
 * one.
 */
#include <set>

#include "data/UnitStatus.h"
#include "engine/data/Json.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Not;
using Saves = RulesTest;

TEST_F(Saves, ANewPlayerStartsAtTheServersTimeAndIsNotStoredYet) {
    EXPECT_EQ(StoredText(), "");
    // Moved away from the fixture's own time, so that the start date can only come from this
    // clock.
    m_host.now = Date("2031/05/06 07:08:09");
    EXPECT_EQ(LogIn(""), LoginResult::NewPlayer);
    EXPECT_EQ(Service().LoadBeginDate(), m_host.now);

    Service().Save();
    EXPECT_EQ(LogIn(StoredText()), LoginResult::Existing);
    EXPECT_EQ(Service().LoadBeginDate(), m_host.now);
}

TEST_F(Saves, NothingIsStoredBeforeALogin) {
    Service().GetObject().Destroy();
    // Lets the old service go before a new one is created, which then gets no login.
    RunFrames();
    Object::Create("Service")->Add<ConnectionManager>();
    // If the service stored its blank record on BeginQuest, this text would be overwritten.
    m_store.texts["playerdata"] = "the player's own";
    Service().BeginQuest(1, 0);
    EXPECT_EQ(StoredText(), "the player's own");
}

TEST_F(Saves, AStoreOutlivesItsScreenButNoAnswerOutlivesTheService) {
    std::optional<TimeUpdate> update;
    m_screen->Run(KeepResultCor(Service().UpdateTimeCor(), &update));
    // Ends the screen's tasks before the answer is in. The store that UpdateTimeCor set off must
    // still be carried out.
    m_screen->StopTasks();
    RunFrames(2);
    EXPECT_NE(StoredText(), "");

    m_screen->Run(KeepResultCor(Service().UpdateTimeCor(), &update));
    // This time the service itself goes, so the waiting task, though its screen still runs, must
    // get no result.
    Service().GetObject().Destroy();
    RunFrames(5);
    EXPECT_FALSE(update);
}

TEST_F(Saves, EventShopCountsAreStoredLastAndOnlyOnceThereAreAny) {
    SaveData record(m_host.now);
    EXPECT_THAT(ToJson(record), testing::EndsWith(R"("IsLoginBonus":false,"AgreeRule":0})"));
    // Two purchases of 1 add up. In the text, the second argument, 5, is the outer key and the
    // first, 2, the inner one, with the count 2.
    record.AddShopItemLimit(2, 5, 1);
    record.AddShopItemLimit(2, 5, 1);
    EXPECT_THAT(ToJson(record), testing::EndsWith(R"("AgreeRule":0,"ShopEventLimits":{"5":{"2":2}}})"));
}

TEST_F(Saves, ADateThatDoesNotParseStartsEveryPeriodAnewAndKeepsTheRest) {
    SaveData record(Date("2029/01/01 12:00"));
    record.AddFlagCount(counter::kSalvageDraws, 4);
    record.PlayerExp = 77;
    // The text beside NextWeek is what gets stored, so spoiling it here spoils the date in the
    // JSON.
    record.NextWeek_t = "some day";
    EXPECT_EQ(LogIn(ToJson(record)), LoginResult::Existing);
    EXPECT_EQ(Record().NextWeek, Date("2030/03/11 05:00"));
    // The day's count starts again at 0, while the overall count of 4 and the experience of 77 are
    // kept.
    EXPECT_EQ(Record().FlagDayCounts[counter::kSalvageDraws], 0);
    EXPECT_EQ(std::tuple(Service().GetGachaCount(), Service().GetPlayerExp()), std::tuple(4, 77));
}

TEST_F(Saves, ADateThatNoMirrorCouldHoldIsNeverStored) {
    Service().Save();
    const std::string stored = StoredText();
    // One year more than four digits can write. Saving is refused as a whole, so the last good
    // text stays stored.
    Service().UpdateAutoResource(DateTime(10'000, 1, 1));
    Service().Save();
    EXPECT_EQ(StoredText(), stored);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("out of range")));
}

TEST_F(Saves, OddLengthsAndIdsInAStoredTextDoNoHarm) {
    std::string tooMany = "7";
    // Makes 601 entries, far more than there are units; the surplus must be dropped on loading.
    for (int i = 0; i < 600; ++i) tooMany += ",7";
    LogIn(
        R"({"QuestId": 999, "PlatoonIndex_1": 4, "HomeUnitId": 500, "HomeUnitSkinIndex": -2, "PlayerExp": -1,
        "items": [-5, 2147483647], "unitParts": [)" +
        tooMany + R"(], "questFlags": [], "Later": {"x": 1},
        "unitArray": [{}, {"unit_id": 1, "isEnable": true}, {"unit_id": 900, "isEnable": true}, null,
            {"unit_id": 4, "isEnable": true, "unitSkinIndex": 8, "exp": -9, "SkillLevel": [-1, 2, 99, 3]}],
        "platoons": [{"platoon_index": 4, "ids": [900, 4, -7, 2]}]})");

    // Only units 1 and 4 are left: the empty entry and the null are not enabled, and there is no
    // unit 900.
    ASSERT_EQ(Service().m_unitList.size(), 2U);
    EXPECT_THAT(Service().LoadUnit(1)->SkillLevel, ElementsAre(0, 0, 0));
    // Levels are held between 0 and 4 and the fourth entry is dropped, so -1, 2, 99, 3 becomes 0,
    // 2, 4.
    EXPECT_THAT(Service().LoadUnit(4)->SkillLevel, ElementsAre(0, 2, 4));
    // Skin 8 and, for the home screen, unit 500 with skin -2 do not exist. Both must fall back to
    // a skin that does.
    EXPECT_TRUE(Service().LoadUnit(4)->GetUnitSkin());
    EXPECT_TRUE(Tables().GetUnitSkin(Record().HomeUnitId, Record().HomeUnitSkinIndex));
    // The -5 counts as nothing held and is not listed; the huge amount is cut to the most a player
    // can hold.
    EXPECT_THAT(Service().LoadHasItems(), ElementsAre(ItemData{item::kFuel, 9'999'999}));
    EXPECT_EQ(Service().LoadHasUnitItems().size(), Tables().GetUnitList().size());
    // Ids that no unit has become empty places. Unit 2 keeps its place although the player does
    // not own it.
    EXPECT_EQ(Service().PlatoonGet(4).ids, PlatoonData::Of({-1, 4, -1, 2}));
    EXPECT_EQ(Service().LoadFirstPowerScore(), Service().LoadUnit(4)->CalcStatus().PowerScore);

    // Quest 999 was dropped on loading, so this win finds no quest to settle and pays nothing.
    EXPECT_THAT(Service().QuestClear(1).items, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("no quest"));
    EXPECT_EQ(Record().QuestId, 0);
}

TEST_F(Saves, SettingsAreKeptAndFallBackToTheDefaults) {
    const auto settings = [] {
        const SystemSaveData& read = Service().GetSystemSaveData();
        return std::array{read.Master, read.Bgm, read.Se, read.FrameRate};
    };
    EXPECT_THAT(settings(), ElementsAre(70, 70, 70, 30));
    // Reading the defaults must not store them.
    EXPECT_FALSE(m_store.Exists("systemdata"));

    Service().GetSystemSaveData().Bgm = 5;
    Service().SaveSystemData();
    EXPECT_EQ(m_store.texts["systemdata"], R"({"Master":70,"Bgm":5,"Se":70,"FrameRate":30})");

    // Missing fields take their defaults. Volumes are held between 0 and 100, while a frame rate
    // of 0 gives the default 30. One value of the wrong type or a text cut short discards
    // everything, even a valid Master of 5.
    const struct {
        const char* text;
        std::array<int, 4> settings;
    } cases[]{
        {R"({"Se": 0, "FrameRate": 60})", {70, 70, 0, 60}},
        {R"({"Master": 900, "Bgm": -1, "FrameRate": 0})", {100, 0, 70, 30}},
        {R"({"Master": 5, "Bgm": "loud"})", {70, 70, 70, 30}},
        {R"({"Master": 5)", {70, 70, 70, 30}},
    };
    for (const auto& c : cases) {
        // The settings follow the stored text without a new login, so replacing the text is enough
        // for each case.
        m_store.texts["systemdata"] = c.text;
        EXPECT_EQ(settings(), c.settings) << c.text;
    }
}

/// One operation, with arguments that are often more than the player has or than there is.
void DoAnything(ConnectionManager& service) {
    // Random::Range leaves out its upper end, so one is added to make both ends possible.
    const auto roll = [](int low, int high) { return Random::Range(low, high + 1); };
    const int unitId = roll(-1, 26);
    // A copy, so that it stays valid whatever the service does to its own units. For a unit not
    // owned, one with nothing but the id is made up.
    const UnitData unit =
        service.LoadUnit(unitId) != nullptr ? *service.LoadUnit(unitId) : UnitData{.unit_id = unitId};
    // One time in ten the largest int, to provoke overflow; otherwise also zero and small negative
    // amounts.
    const int amount = roll(0, 9) == 0 ? std::numeric_limits<int>::max() : roll(-5, 200'000);
    const std::vector<ShopItemData> offers =
        service.LoadShopData(std::array{0, 1, 5}.at(roll(0, 2))).ShopItemDatum;
    switch (roll(0, 16)) {
        case 0: return service.AddUnit(unitId);
        case 1: return service.AddItemCheckSafe(roll(0, 1) == 0 ? roll(-1, 3) : roll(26, 47), amount);
        case 2: return service.ReleaseItemCheckSafe(roll(-1, 47), amount);
        case 3: service.LevelUpUnit(roll(43, 47), unit); return;
        case 4: service.LevelUpSkill(unit, roll(-1, 3), roll(0, 4)); return;
        case 5: return service.UseSkillPanel(unit, roll(-1, 130));
        case 6: service.BreakThroughUnit(unit); return;
        case 7: return service.GiftItemForUnit(unitId, {{roll(30, 31), roll(1, 9'999'999)}});
        case 8: return service.ReleaseUnitParts(unitId, roll(0, 2));
        case 9:
            service.PlatoonSet({roll(0, 3), PlatoonData::Of({roll(1, 4), -1, roll(5, 9), roll(10, 12)})});
            return;
        case 10: return service.BeginQuest(roll(0, 7), roll(-1, 4));
        case 11: service.QuestClear(roll(1, 30)); return;
        case 12: service.QuestFail(); return;
        case 13: service.Gacha(roll(0, 1) == 0 ? 1 : 10, roll(0, 1) == 0); return;
        case 14: service.BuyShopItem(offers.at(roll(0, static_cast<int>(offers.size()) - 1)), 1); return;
        case 15: service.RecieveMissionRewardAsync(roll(-1, 5)); return;
        default:
            service.RecieveGiftReward({.Items = {{roll(0, 3), roll(-1, 300), amount}}},
                                      std::to_string(roll(0, 50)));
    }
}

void ExpectSound(const SaveData& record) {
    EXPECT_THAT(record.items, Each(testing::AllOf(Ge(0), testing::Le(SaveData::kMaxItemCount))));
    EXPECT_THAT(record.unitParts, Each(Ge(0)));
    EXPECT_THAT(record.FlagAllCounts, Each(Ge(0)));
    EXPECT_GE(record.PlayerExp, 0);
    for (const UnitData& unit : record.unitArray) EXPECT_GE(std::min(unit.exp, unit.friendShipPoint), 0);
    // Shared by all platoons, because a unit may stand in only one place across all of them, not
    // just within one.
    std::set<int> placed;
    for (const PlatoonData& platoon : record.platoons) {
        for (const int id : platoon.ids)
            EXPECT_TRUE(id == PlatoonData::kEmpty || placed.insert(id).second) << id;
    }
}

TEST_F(Saves, StaySoundAndLoadAsTheyWereStoredThroughALongRandomGame) {
    for (int round = 0; round < 30; ++round) {
        for (int step = 0; step < 100; ++step) DoAnything(Service());
        ExpectSound(Record());

        // Up to about three and a half days a round, so that days and weeks end in the middle of
        // the game.
        m_host.now += std::chrono::minutes(Random::Range(0, 5000));
        // Updating the time also stores the record, so the text read next is up to date with it.
        Await(Service().UpdateTimeCor());
        const std::string stored = StoredText();
        // Copied before the login below replaces the record.
        const SaveData before = Record();
        ASSERT_EQ(LogIn(stored), LoginResult::Existing);
        // Compared apart from the text too, which would hide a field that is never stored.
        SaveData after = Record();
        // The created field is left out of the comparison by taking it over from the earlier
        // record.
        for (std::size_t id = 0; id < after.unitArray.size(); ++id)
            after.unitArray[id].created = before.unitArray[id].created;
        ASSERT_TRUE(after == before) << "round " << round << "\n" << stored << "\n" << ToJson(after);
    }
    EXPECT_THAT(Service().m_unitList, Not(testing::IsEmpty()));
    // The refused operations have left errors behind; their texts do not matter here.
    TakeErrors();
}

}  // namespace
}  // namespace hexfront
