/*
 * Plays quests and salvage draws through the service and checks rewards, prices, experience and
 * flags. A quest takes two calls: BeginQuest notes the quest and platoon in the player's record,
 * and QuestClear or QuestFail settles it from there. Several tests log in again from the stored
 * text, which shows that a result was saved and not just held in memory. Chances are checked on
 * large samples against a tolerance that follows from the sample size.
 */
#include <climits>
#include <cmath>

#include "support/RulesTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using Lines = std::vector<ItemResultData>;

/// Within four standard deviations of what that chance gives.
void ExpectOdds(int hits, int tries, double chance) {
    // The deviation is that of a binomial count. For 40,000 tries at 0.25, 10,000 hits are
    // expected with a deviation of about 87, so the count may be off by about 346.
    EXPECT_NEAR(hits, tries * chance, 4 * std::sqrt(tries * chance * (1 - chance)))
        << "for a chance of " << chance;
}

class Quests : public RulesTest {
protected:
    Quests() {
        // Unit 7 raises the team's experience, and unit 8 is not owned.
        for (const int id : {6, 7}) Service().AddUnit(id);
        // The empty place and the unit that is not owned yield no result, so a win reports two
        // units, 7 before 6.
        Service().PlatoonSet({1, PlatoonData::Of({7, -1, 8, 6})});
        Service().AddItemCheckSafe(item::kFuel, 1'000'000);
        Service().AddItemCheckSafe(item::kAmmo, 1'000'000);
    }

    static QuestResultData Win(int questId, int runs = 1, int platoon = 1) {
        Service().BeginQuest(questId, platoon);
        return Service().QuestClear(runs);
    }
};

TEST_F(Quests, OnlyTheFirstClearPaysItsRewardsAndEachOnItsOwnLine) {
    // The two rewards for the first clear are both of item 3 and stay separate lines, marked true.
    // The second call pays only the ordinary reward, 3 * 7 = 21 on one line.
    EXPECT_EQ(Win(1).items, (Lines{{3, 50, true}, {3, 100, true}, {0, 7, false}}));
    EXPECT_EQ(Win(1, 3).items, (Lines{{0, 21, false}}));

    LogIn(StoredText());
    // Sums over both wins: 50 + 100 = 150 and 7 + 21 = 28.
    EXPECT_EQ(std::tuple(Service().LoadItemValue(3), Service().LoadItemValue(0)), std::tuple(150, 28));
    // The quest id is back at 0 once the quest is settled, and the day's count holds all 1 + 3
    // runs.
    EXPECT_EQ(std::tuple(Record().PlayerExp, Record().QuestId, Record().FlagDayCounts[0]),
              std::tuple(160, 0, 4));
    EXPECT_TRUE(Service().GetQuestFlag(0) && Service().GetQuestFlag(1) && !Service().GetQuestFlag(2));
}

TEST_F(Quests, TheTeamSharesItsBonusAndPaysForEveryRun) {
    Edit([](SaveData& record) {
        record.unitArray[7].SkillLevel[skill_slot::kSub] = 3;
        // Just below the limits checked further down, 122500 for experience and 5500 for
        // friendship, so that this win runs into both.
        record.unitArray[6].exp = 122400;
        record.unitArray[6].friendShipPoint = 5495;
        record.items[item::kFuel] = 100;
        // One short of the 30 that three runs ask for.
        record.items[item::kAmmo] = 29;
    });
    const std::vector<UnitResultData> units = Win(1, 3).units;
    ASSERT_EQ(units.size(), 2U);
    // 378 is 126 for each of three runs. Unit 6 gains the same, although the skill is unit 7's.
    EXPECT_THAT(units[0], testing::FieldsAre(7, 7, 0, 378, 0, 30));
    EXPECT_THAT(units[1], testing::FieldsAre(6, 6, 0, 378, 122400, 30));
    EXPECT_EQ(std::tuple(Service().LoadUnit(7)->exp, Service().LoadUnit(7)->friendShipPoint),
              std::tuple(378, 30));
    // The result shows the full gain, but the unit stops at its limits: 122400 + 378 and 5495 + 30
    // would both pass them.
    EXPECT_EQ(std::tuple(Service().LoadUnit(6)->exp, Service().LoadUnit(6)->friendShipPoint),
              std::tuple(122500, 5500));
    // Fuel pays 20 a run. Ammo that does not cover the whole price is left untouched, and the win
    // still counts.
    EXPECT_EQ(std::tuple(Service().LoadItemValue(item::kFuel), Service().LoadItemValue(item::kAmmo)),
              std::tuple(40, 29));
    // The error names the item, the amount held and the price.
    EXPECT_THAT(TakeErrors(), ElementsAre("2 29 30"));
}

TEST_F(Quests, ExperienceSaturates) {
    Win(5, 30);
    Win(5, 30);
    // The player's total stops at INT_MAX instead of wrapping round to a negative number; a unit
    // stops at its own, lower limit.
    EXPECT_EQ(std::tuple(Record().PlayerExp, Service().LoadUnit(6)->exp), std::tuple(INT_MAX, 122500));
}

TEST_F(Quests, AreWonEvenWithoutAQuestOrAPlatoon) {
    EXPECT_THAT(Win(0, 1, -1).units, testing::IsEmpty());
    EXPECT_THAT(Win(2, 1, 3).units, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("no quest", "No Select Platoon", "No Platoon Data"));
    EXPECT_TRUE(Service().GetQuestFlag(1) && Service().GetQuestFlag(2));
    // With no platoon to send, neither win takes any fuel.
    EXPECT_EQ(Service().LoadItemValue(item::kFuel), 1'000'000);
}

TEST_F(Quests, ADefeatCountsAsARunAndChangesNothingElse) {
    Service().BeginQuest(1, 1);
    // Logging in again between start and defeat shows that a begun quest is stored at once and can
    // be settled after a restart.
    LogIn(StoredText());
    SaveData expected = Record();
    const QuestResultData result = Service().QuestFail();
    EXPECT_EQ(result.items, Lines{});
    EXPECT_THAT(result.units,
                ElementsAre(testing::FieldsAre(7, 7, 0, 0, 0, 0), testing::FieldsAre(6, 6, 0, 0, 0, 0)));

    // The expected record is the one before the defeat with these changes made by hand, so
    // comparing whole records catches any other change.
    expected.QuestId = expected.PlatoonIndex_1 = 0;
    expected.AddFlagCount(counter::kQuestRuns, 1);
    LogIn(StoredText());
    EXPECT_TRUE(Record() == expected);
}

TEST_F(Quests, TheFurthestStageEndsAtTheFirstClearedQuestWithoutARow) {
    EXPECT_EQ(Service().LoadNewStageId(), 1);
    for (const int id : {1, 2, 4}) Win(id);
    // Quest 3 is not cleared here and does not stop the search from reaching 4. Once its flag is
    // set below, it is a cleared quest without a row, and the answer falls back to 2.
    EXPECT_EQ(Service().LoadNewStageId(), 4);
    Edit([](SaveData& record) { record.questFlags[3] = 1; });
    EXPECT_EQ(Service().LoadNewStageId(), 2);
}

TEST_F(Quests, SlotsDropAtTheChanceOfTheirFirstRow) {
    constexpr int kRuns = 40'000;
    Service().AddQuestClearFlag();
    EXPECT_EQ(Win(2, kRuns).items.size(), 5U);
    const auto held = [](int itemId) { return Service().LoadItemValue(itemId); };
    // An even draw from 1 to 3 has mean 2 and variance 2/3, so about 80,000 are expected, give or
    // take 653.
    EXPECT_NEAR(held(11), 2 * kRuns, 4 * std::sqrt(kRuns * 2. / 3)) << "1 to 3, every run";
    // Items 12 and 16 share a slot: it drops in half of the runs, and half of those drops are item
    // 16.
    ExpectOdds(held(12) + held(16), kRuns, 0.5);
    ExpectOdds(held(16), kRuns, 0.25);
    ExpectOdds(held(13), kRuns, 0.25);
    ExpectOdds(held(14), kRuns, 0.1);
    EXPECT_EQ(held(15), 0);
}

using Salvage = RulesTest;

TEST_F(Salvage, TheFirstDrawIsTheTutorialsEvenWithoutDiamonds) {
    // Nothing can pay the price of 300, yet the draw goes through and grants a part of unit 3; the
    // shortage is only reported.
    EXPECT_THAT(Service().OneGacha(false).rewards, ElementsAre(testing::FieldsAre(3, 2, 1, 1, true)));
    EXPECT_THAT(TakeErrors(), ElementsAre("3 0 300"));
    LogIn(StoredText());
    EXPECT_EQ(std::tuple(Service().LoadUnitPartsValue(3), Service().GetGachaCount()), std::tuple(1, 1));
}

TEST_F(Salvage, IsPaidWithDiamondsOrTheRightTicket) {
    for (const auto& [count, isTicket, itemId, price] :
         {std::array{1, 0, 3, 300}, {10, 0, 3, 3000}, {1, 1, 71, 1}, {10, 1, 72, 1}}) {
        // One more than the price, so that exactly 1 is left if the right item paid the right
        // amount.
        Service().SetItemValue(itemId, price + 1);
        EXPECT_EQ(std::ssize(Service().Gacha(count, isTicket != 0).rewards), count);
        EXPECT_EQ(Service().LoadItemValue(itemId), 1) << itemId;
    }
    // 1 + 10 + 1 + 10 draws, two of them in tens.
    EXPECT_EQ(std::tuple(Service().GetGachaCount(), Record().TenthGachaCount), std::tuple(22, 2));
}

TEST_F(Salvage, TheFirstTenDrawEndsOnSSR) {
    // One player could be lucky: at the usual 0.35 for a last prize, 15 in a row would come up
    // about once in seven million times.
    for (int player = 0; player < 15; ++player) {
        LogIn("");
        Service().AddItemCheckSafe(item::kTenTicket, 1);
        EXPECT_EQ(Service().TenthGacha(true).rewards.back().rarity, salvage_rarity::kSSR);
        EXPECT_FALSE(Service().IsFirstRare());
    }
}

TEST_F(Salvage, DrawsAtItsStatedOddsAndGrantsWhatItShows) {
    constexpr int kTenDraws = 5000;
    Service().AddUnit(20);
    Service().AddItemCheckSafe(item::kTenTicket, kTenDraws);
    std::array<int, 3> ordinary{};
    std::array<int, 3> last{};
    std::map<int, int> parts;
    std::vector<int> newUnits;
    int items = 0;
    for (int draw = 0; draw < kTenDraws; ++draw) {
        const GachaResultData result = Service().TenthGacha(true);
        for (const GachaRewardData& prize : result.rewards) {
            // The last prize of each ten has odds of its own, so it is counted apart from the nine
            // before it. A rarity outside the three known ones throws in at().
            ++(&prize == &result.rewards.back() ? last : ordinary).at(prize.rarity);
            if (prize.ItemType == reward_type::kItem) items += prize.value;
            if (prize.ItemType == reward_type::kUnitParts) ++parts[prize.ItemId];
            if (prize.isNew) newUnits.push_back(prize.ItemId);
        }
    }
    // 45,000 ordinary prizes, of which about 3,150 should be SSR; among the 5,000 last ones about
    // 1,750, and none may be R.
    ExpectOdds(ordinary[salvage_rarity::kSSR], 9 * kTenDraws, 0.07);
    ExpectOdds(ordinary[salvage_rarity::kSR], 9 * kTenDraws, 0.13);
    ExpectOdds(last[salvage_rarity::kSSR], kTenDraws, 0.35);
    EXPECT_EQ(last[salvage_rarity::kR], 0);
    ExpectOdds(parts[3], ordinary[salvage_rarity::kSR] + last[salvage_rarity::kSR], 1. / 3);

    // What was shown has to match what is held: all item prizes add up to the stock of item 10,
    // and each parts prize is worth one part.
    EXPECT_EQ(Service().LoadItemValue(10), items);
    for (const auto& [unitId, count] : parts) EXPECT_EQ(Service().LoadUnitPartsValue(unitId), count);
    // A unit is new only once, however many of its parts are drawn later.
    EXPECT_THAT(newUnits, ElementsAre(3));
}

}  // namespace
}  // namespace hexfront
