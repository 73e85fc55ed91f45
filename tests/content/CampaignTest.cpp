/*
 * Lets a bot play whole campaigns with fixed seeds and checks the records that Run returns, along
 * with a few lines of the log. The three tests belong together: the starting units clear the first
 * chapter as they are, get stuck at the second, and clear it once they may grow. The log is
 * written during the run and is attached to failed checks, where it shows how the campaign went.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "bot/Campaign.h"

namespace hexfront::bot {
namespace {

// Ids 1 and 2 belong to the tutorial. They are not asked for, yet they head the list of records.
constexpr int kFirstChapter[] = {3, 4, 5};
constexpr int kSecondChapter[] = {6, 7, 8, 9, 10};

std::string Report(const std::ostringstream& log) {
    return "\n" + log.str();
}

TEST(Campaign, TheTutorialsUnitsClearTheFirstChapterByBattlesWithoutGrowth) {
    std::ostringstream log;
    Campaign campaign({.seed = 7, .quests = {std::begin(kFirstChapter), std::end(kFirstChapter)}}, log);
    const Outcome outcome = campaign.Run();
    // The loop below would have nothing useful to say about a campaign that broke off, so the test
    // ends here.
    ASSERT_TRUE(outcome.isComplete) << Report(log);

    // The tutorial's two, then the rest in turn.
    ASSERT_EQ(outcome.quests.size(), 5U) << Report(log);
    for (std::size_t i = 0; i < outcome.quests.size(); ++i) {
        const QuestRecord& quest = outcome.quests[i];
        // Records come in the order of play, so index 0 is quest 1 and index 4 is quest 5.
        EXPECT_EQ(quest.questId, static_cast<int>(i) + 1);
        EXPECT_GE(quest.battles, 1);
        EXPECT_FALSE(quest.grew) << quest.questId;
    }
    // A light tank, a medium tank and a tankette fought, and each of them hit and finished enemies.
    for (const UnitType type : {UnitType::LT, UnitType::MT, UnitType::CT}) {
        const ClassRecord& record = outcome.classes.at(static_cast<std::size_t>(type));
        // One sortie for each of the three quests asked for, and as many wins as sorties, so no
        // battle was lost.
        EXPECT_EQ(record.sorties, 3) << kUnitTypeNames.at(static_cast<std::size_t>(type));
        EXPECT_EQ(record.wins, record.sorties);
        EXPECT_GT(record.damage, 0);
        EXPECT_GT(record.kills, 0);
    }
    EXPECT_EQ(outcome.classes.at(static_cast<std::size_t>(UnitType::BOMBER)).sorties, 0);
    EXPECT_NE(log.str().find("1-5    won"), std::string::npos) << Report(log);
}

TEST(Campaign, TheSecondChapterAsksForMoreThanTheTutorialsUnits) {
    std::ostringstream log;
    constexpr int kFirstOfSecondChapter = 6;
    // The first chapter has to be cleared on the way, so the last record is quest 6, the log's
    // "2-1". There the limit of three battles ends the campaign and leaves it incomplete.
    Campaign campaign(
        {.seed = 3, .quests = {3, 4, 5, kFirstOfSecondChapter}, .patienceBattles = 3, .starterChapters = 2},
        log);
    const Outcome outcome = campaign.Run();
    EXPECT_FALSE(outcome.isComplete) << Report(log);
    ASSERT_FALSE(outcome.quests.empty());
    EXPECT_EQ(outcome.quests.back().questId, kFirstOfSecondChapter);
    EXPECT_EQ(outcome.quests.back().battles, 3);
    EXPECT_NE(log.str().find("2-1: given up after 3 battles"), std::string::npos) << Report(log);
}

TEST(Campaign, TheTutorialsUnitsClearTheSecondChapterOnceGrownWithinAFewDays) {
    std::ostringstream log;
    std::vector<int> quests{std::begin(kFirstChapter), std::end(kFirstChapter)};
    // Quests 3 to 10, which together with the tutorial's two make the ten records expected below.
    // Index 5 is therefore quest 6, the first of the second chapter.
    quests.insert(quests.end(), std::begin(kSecondChapter), std::end(kSecondChapter));
    constexpr int kFewDays = 3;
    Campaign campaign({.seed = 3, .quests = quests, .patienceDays = kFewDays, .grownStarterChapters = 2},
                      log);
    const Outcome outcome = campaign.Run();
    ASSERT_TRUE(outcome.isComplete) << Report(log);

    // The chapter's first quest asks for growth, and none takes more than a few days of it.
    ASSERT_EQ(outcome.quests.size(), 10U) << Report(log);
    EXPECT_TRUE(outcome.quests[5].grew) << Report(log);
    for (const QuestRecord& quest : outcome.quests)
        EXPECT_LE(quest.clearDay - quest.firstDay, kFewDays) << quest.questId << Report(log);
    // Only the tutorial's three fought.
    for (std::size_t type = 0; type < outcome.classes.size(); ++type) {
        const bool isStarter = type == static_cast<std::size_t>(UnitType::LT) ||
                               type == static_cast<std::size_t>(UnitType::MT) ||
                               type == static_cast<std::size_t>(UnitType::CT);
        // Comparing the two truth values checks both ways: each starting class must have fought,
        // and no other class may have.
        EXPECT_EQ(outcome.classes[type].sorties > 0, isStarter) << kUnitTypeNames.at(type);
    }
}

}  // namespace
}  // namespace hexfront::bot
