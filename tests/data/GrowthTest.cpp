/*
 * Checks the sums behind growth at their edges: levels from points, the texts of skills and the
 * worth of gifts. Units, friendship and players each have three functions that read the same
 * curve, and ExpectCurve tests them side by side so that they cannot drift apart.
 */
#include <climits>

#include "data/FriendShipUtil.h"
#include "data/ItemUtil.h"
#include "data/PlayerUtil.h"
#include "data/StatusUtil.h"
#include "support/RulesTest.h"

namespace hexfront {
namespace {

// The cost is that of the whole level, not what is still missing: 99 points are 99 inside a level
// that costs 100.
struct Step {
    int points, level, inside, cost;
};

void ExpectCurve(std::initializer_list<Step> steps, int (*level)(int), int (*inside)(int), int (*cost)(int)) {
    for (const Step& step : steps) {
        EXPECT_EQ(std::tuple(level(step.points), inside(step.points), cost(step.points)),
                  std::tuple(step.level, step.inside, step.cost))
            << step.points;
    }
}

// Level n costs 100 * n, so level 50 begins at 100 * (1 + ... + 49) = 122500. From there on both
// the points inside and the cost are 0, however many points there are. Negative points stay at
// level 1 and show as they are.
TEST(Levels, AUnitStopsAtFifty) {
    ExpectCurve({{-5, 1, -5, 100},
                 {99, 1, 99, 100},
                 {100, 2, 0, 200},
                 {300, 3, 0, 300},
                 {122499, 49, 4899, 4900},
                 {122500, 50, 0, 0},
                 {INT_MAX, 50, 0, 0}},
                StatusUtil::CalcLevel, StatusUtil::CalcHasExp, StatusUtil::CalcNeedExp);
    for (const auto& [level, total, next] :
         {std::array{0, 0, 100}, {1, 0, 100}, {3, 300, 300}, {50, 122500, 5000}}) {
        EXPECT_EQ(StatusUtil::CalcNeedExpForLevel(level), total);
        EXPECT_EQ(StatusUtil::CalcNextExp(level), next);
    }
}

// Level n costs 100 * (n + 1), and the ten levels add up to 5500. Unlike a unit, friendship at its
// cap keeps the surplus: 9000 - 5500 = 3500. Exactly 5500 is at the limit but not over it.
TEST(Levels, FriendshipRunsFromZeroToTen) {
    ExpectCurve({{0, 0, 0, 100},
                 {100, 1, 0, 200},
                 {299, 1, 199, 200},
                 {5499, 9, 999, 1000},
                 {5500, 10, 0, 0},
                 {9000, 10, 3500, 0}},
                FriendShipUtil::CalcLevel, FriendShipUtil::CalcHasPoint, FriendShipUtil::CalcNeedRemainPoint);
    EXPECT_TRUE(FriendShipUtil::IsLimitLevelExp(5500));
    EXPECT_FALSE(FriendShipUtil::IsOverExp(5500));
    EXPECT_TRUE(FriendShipUtil::IsOverExp(5501));
}

TEST(Levels, ThePlayerHasNoCap) {
    // Level 45 begins at 99000, which leaves 1000 of 100000. Level 6555 would begin beyond
    // INT_MAX, so the last case also shows that the sums do not overflow.
    ExpectCurve({{0, 1, 0, 100}, {100000, 45, 1000, 4500}, {INT_MAX, 6554, 65547, 655400}},
                PlayerUtil::CalcLevel, PlayerUtil::CalcHasExp, PlayerUtil::CalcNeedExp);
}

using Growth = RulesTest;

TEST_F(Growth, ASkillsTextTakesTheValuesOfItsSlotAndLevel) {
    const struct {
        int slot;
        const char* name;
        const char* text;
    } cases[]{{0, "main", "1.5s 11 12 13 11"},
              {1, "normal", "0.1s 21 22 0"},
              {2, "sub", "2.5s 10 0 0"},
              {3, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(StatusUtil::GetSkillName(6, c.slot), c.name);
        EXPECT_EQ(StatusUtil::GetSkillDescript(6, c.slot, 1), c.text);
    }
}

TEST_F(Growth, ALikedGiftIsWorthMore) {
    const UnitData sweetTooth{.unit_id = 3};
    // The liked gift brings 50 apiece and the other 20, while the unknown item -1 adds nothing.
    EXPECT_EQ(ItemUtil::CalcAddFriendShipPoint(sweetTooth, {{30, 3}, {31, 2}, {-1, 5}}), 150 + 40);
    EXPECT_FALSE(ItemUtil::IsFavItem({.unit_id = 1}, 31)) << "\"none\" is no kind of gift";
    // The total stops at INT_MAX instead of wrapping round.
    EXPECT_EQ(ItemUtil::CalcAddFriendShipPoint(sweetTooth, {{30, INT_MAX}, {31, 1}}), INT_MAX);
}

}  // namespace
}  // namespace hexfront
