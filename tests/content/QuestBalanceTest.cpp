#include "battle/BattleTest.h"
#include "data/LocalDBAccesser.h"
#include "data/tables/Entity_QuestData.h"

namespace hexfront {
namespace {

/// The parameter is the chapter, from 1.
class QuestBalance : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(QuestBalance, CommonUnitsWinAChaptersLastQuestOnAutoAtItsLevel) {
    constexpr int kQuestsInChapter = 5;
    // Auto places at random and replays a lost wave, so there is time for some bad luck.
    constexpr int kPatienceSeconds = 360;
    constexpr auto kCommonUnits = PlatoonData::Of({1, 14, 2, 30, 31, 25});
    const int chapter = GetParam();
    const int questId = chapter * kQuestsInChapter;

    LogIn();
    Sortie(questId, chapter == 1 ? PlatoonData::Of({1, 3, 14}) : kCommonUnits,
           LocalDBAccesser::GetInstance()->GetQuestData(questId)->baseLevel);
    Drive("tap AutoButton");
    for (int second = 0; second < kPatienceSeconds && Results() == 0; ++second) m_driver->Wait(1);
    EXPECT_EQ(Results(), 1);
}

INSTANTIATE_TEST_SUITE_P(Chapters, QuestBalance, testing::Range(1, 6));

}  // namespace
}  // namespace hexfront
