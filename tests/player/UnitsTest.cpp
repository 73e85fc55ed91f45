/*
 * Checks how units are granted, raised and grouped, and how item stock is added and spent, by
 * calling the service and reading the record behind it. Most upgrades follow one pattern: stock
 * the cost, call the service, then look at the unit and at what is left. The units are read
 * through references into the service's own data, so a change made by a call shows in them without
 * another lookup. Refusals matter as much as successes, because a refused upgrade must not use up
 * part of its cost.
 */
#include <climits>

#include "data/MapPos.h"
#include "data/UnitStatus.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

using testing::ElementsAre;
using Items = std::vector<ItemData>;

class Units : public RulesTest {
protected:
    // Granting resets a unit that is already owned, so calling this again wipes its progress. The
    // reference is to the service's own unit, and later changes show through it.
    static const UnitData& Own(int unitId) {
        Service().AddUnit(unitId);
        return *Service().LoadUnit(unitId);
    }

    static int BuildUps() { return Record().FlagAllCounts[counter::kUnitBuildUps]; }
};

TEST_F(Units, AreListedByIdAndStartAfreshWhenGrantedAgain) {
    // Granted out of order and mixed with ids that nobody can own. Just 2 and 5 remain, sorted,
    // and the others vanish without a null entry.
    for (const int id : {5, 0, 2, 99, -1}) Service().AddUnit(id);
    EXPECT_THAT(Service().m_unitList, ElementsAre(Service().LoadUnit(2), Service().LoadUnit(5)));
    EXPECT_FALSE(Service().LoadUnit(0));

    // Unit 3 is not owned, so there is nothing to dress.
    EXPECT_FALSE(Service().SetUnitSkin(3, 1));
    EXPECT_TRUE(Service().SetUnitSkin(5, 1));
    EXPECT_EQ(Service().LoadUnit(5)->GetUnitSkin()->id, 1);
    EXPECT_EQ(Own(5).unitSkinIndex, 0);
}

TEST_F(Units, ExperienceItemsFillUpToTheCap) {
    const UnitData& unit = Own(1);
    // The second number is the running total, so item 45 is worth 2000 and item 47 is worth
    // 100,000. Item 10 gives no experience, yet it is spent and counted. The last item 47 is used
    // up too, although just 10,000 of its worth fit below the cap.
    for (const auto& [itemId, exp] :
         {std::pair{44, 500}, {45, 2500}, {46, 12500}, {47, 112500}, {10, 112500}, {47, 122500}}) {
        Service().AddItemCheckSafe(itemId, 1);
        Service().LevelUpUnit(itemId, unit);
        EXPECT_EQ(unit.exp, exp) << itemId;
        EXPECT_EQ(Service().LoadItemValue(itemId), 0);
    }
    EXPECT_EQ(BuildUps(), 6);
}

TEST_F(Units, ASkillRisesFourTimesAndOnlyWithItsWholeCost) {
    // Pairs of item and amount for each level, in the order in which the service lists them.
    const Items costs[]{{{26, 3}, {0, 3000}},
                        {{27, 2}, {26, 12}, {0, 25000}},
                        {{28, 4}, {27, 6}, {0, 60000}},
                        {{29, 1}, {0, 150000}}};
    const UnitData& unit = Own(1);
    for (int level = 0; const Items& cost : costs) {
        EXPECT_EQ(ConnectionManager::GetSkillNeedItems(level), cost);
        for (const ItemData& each : cost) Service().AddItemCheckSafe(each.item_id, each.value);
        // One coin short refuses the whole upgrade. That nothing is left over after the successful
        // try shows that the refused one took no material.
        Service().ReleaseItemCheckSafe(item::kMoney, 1);
        EXPECT_FALSE(Service().LevelUpSkill(unit, 1, level));
        Service().AddItemCheckSafe(item::kMoney, 1);
        EXPECT_TRUE(Service().LevelUpSkill(unit, 1, level++));
        EXPECT_EQ(Service().LoadHasItems(), Items{});
    }
    EXPECT_EQ(ConnectionManager::GetSkillNeedItems(4), Items{});
    // The cost list is empty at this level, so the refusal has to come from the level itself and
    // not from missing items.
    EXPECT_FALSE(Service().LevelUpSkill(unit, 1, 4));
    EXPECT_THAT(unit.SkillLevel, ElementsAre(0, 4, 0));
    // Four successes; the refused tries are not counted.
    EXPECT_EQ(BuildUps(), 4);
}

TEST_F(Units, EveryPanelCellCostsWhatItsRingCosts) {
    // Indexed by the distance from the centre. Corner cells farther out than ring 4 cost the same
    // as the centre, which is why the lookup below falls back to entry 0.
    const Items rings[]{{{0, 100}},
                        {{4, 3}, {0, 1000}},
                        {{5, 2}, {4, 12}, {0, 15000}},
                        {{5, 12}, {0, 75000}},
                        {{6, 4}, {5, 6}, {0, 100}}};
    const Vec2i centre(4, 4);
    for (int y = 0; y <= 8; ++y) {
        for (int x = 0; x <= 8; ++x) {
            const int ring = MapPos::GetLength(centre, {x, y});
            EXPECT_EQ(ConnectionManager::GetSkillNeedItems(x - centre.x, y - centre.y, 2),
                      rings[ring <= 4 ? ring : 0])
                << x << " " << y;
        }
    }
    // The same cell next to the centre takes a different material in each panel row; in row 2,
    // checked above, it is item 4.
    for (const auto& [panelRow, material] : {std::pair{1, 12}, {3, 8}, {4, 12}}) {
        EXPECT_EQ(ConnectionManager::GetSkillNeedItems(1, 0, panelRow).front().item_id, material);
    }
}

TEST_F(Units, BreakThroughsTakeAPartEachAndEndAtFiveStars) {
    const UnitData& threeStars = Own(3);
    EXPECT_FALSE(Service().BreakThroughUnit(threeStars));
    Service().AddUnitParts(3, 5);
    // Five parts would pay for five steps, so the third is refused because the unit has reached
    // its limit. The refusal keeps the remaining three parts.
    for (const bool succeeds : {true, true, false})
        EXPECT_EQ(Service().BreakThroughUnit(threeStars), succeeds);
    EXPECT_EQ(std::tuple(threeStars.breakthroughCount, Service().LoadUnitPartsValue(3)), std::tuple(2, 3));
}

TEST_F(Units, GiftsAreGivenAllOrNotAtAll) {
    const UnitData& unit = Own(3);
    Service().AddItemCheckSafe(30, 200);
    // The 200 are in stock but the single item 31 is not, so nothing is handed over. The next call
    // fails because unit 4 is not owned.
    Service().GiftItemForUnit(3, {{30, 200}, {31, 1}});
    Service().GiftItemForUnit(4, {{30, 200}});
    EXPECT_EQ(std::tuple(unit.friendShipPoint, Service().LoadItemValue(30)), std::tuple(0, 200));
    Service().GiftItemForUnit(3, {{30, 200}});
    EXPECT_EQ(std::tuple(unit.friendShipPoint, Service().LoadItemValue(30)), std::tuple(10000, 0));
}

TEST_F(Units, StockStopsAtItsCapAndIsNeverOverdrawn) {
    Service().AddItemCheckSafe(3, 120);
    // A negative amount is ignored, so adding cannot be used to take stock away.
    Service().AddItemCheckSafe(3, -5);
    // More than is held: nothing is taken, and the error names the item, the stock and the amount
    // asked for.
    Service().ReleaseItemCheckSafe(3, 300);
    EXPECT_THAT(TakeErrors(), ElementsAre("3 120 300"));
    Service().AddItemCheckSafe(31, 1);
    // One plus the largest int would overflow, so the cap has to be applied without forming that
    // sum in an int.
    Service().AddItemCheckSafe(31, INT_MAX);
    EXPECT_EQ(Service().LoadHasItems(), (Items{{3, 120}, {31, 9'999'999}}));
    EXPECT_EQ(Service().LoadGiftItems(), (Items{{31, 9'999'999}}));

    Own(2);
    for (const int id : {0, 2, 7}) Service().AddUnitParts(id, 4);  // Nobody can own unit 0.
    EXPECT_EQ(Service().LoadHasUnitItems().size(), 3U);
    // Unit 2 is already owned and unit 0 cannot be, so of the three stocks of parts one is left
    // that could create a unit.
    EXPECT_EQ(Service().LoadHasCreateUnitItems(), (Items{{7, 4, reward_type::kUnitParts}}));
}

TEST_F(Units, StockUnderAnIdThatNamesNoItemIsNotListed) {
    Service().AddItemDebugMax();
    const Items held = Service().LoadHasItems();
    EXPECT_EQ(held.size(), Tables().GetItemList().size() - 1);
    // An id that names no item must stay out of the list even after the stock was filled to its
    // maximum.
    EXPECT_EQ(std::ranges::count(held, 60, &ItemData::item_id), 0);
}

TEST_F(Units, LeaveTheirOldPlatoonWhichClosesUp) {
    const UnitData& mover = Own(7);
    EXPECT_EQ(Service().SearchPlatoonIndex(mover), -1);
    // A -1 is an empty place. When unit 7 moves away, this platoon closes both its place and the
    // empty one and becomes 5, 9. The platoon it joins keeps the gap in front that it was given.
    Service().PlatoonSet({2, PlatoonData::Of({5, 7, -1, 9})});
    Service().PlatoonSet({1, PlatoonData::Of({-1, 7})});

    LogIn(StoredText());
    EXPECT_EQ(Service().PlatoonGet(2).ids, PlatoonData::Of({5, 9}));
    EXPECT_EQ(Service().PlatoonGet(1).ids, PlatoonData::Of({-1, 7}));
    EXPECT_EQ(Service().PlatoonGet(0).ids, PlatoonData::Of({}));
    EXPECT_EQ(Service().SearchPlatoonIndex(mover), 1);
    const int score = Own(9).CalcStatus().PowerScore;
    EXPECT_EQ(Service().LoadFirstPowerScore(), score);
}

TEST_F(Units, PlatoonsAreNoMoreThanThePanelHasTabs) {
    // Runs over 42 indexes from -2 to 39, and each one outside the range of platoons logs one
    // error. The ids differ, so no call pulls a unit out of an earlier platoon.
    for (int index = -2; index < 40; ++index) Service().PlatoonSet({index, PlatoonData::Of({index + 10})});
    EXPECT_THAT(TakeErrors(), testing::SizeIs(42 - PlatoonData::kCount));

    LogIn(StoredText());
    // The rejected indexes must not have made the stored list longer.
    ASSERT_EQ(Record().platoons.size(), std::size_t{PlatoonData::kCount});
    for (int index = 0; index < PlatoonData::kCount; ++index)
        EXPECT_EQ(Service().PlatoonGet(index).ids, PlatoonData::Of({index + 10}));
}

}  // namespace
}  // namespace hexfront
