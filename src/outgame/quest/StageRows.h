#pragma once

// The lists that go by fixed quest ids, and not by the table of groups: tab 0 holds quests 1 to 5, and so on.
namespace hexfront {

inline constexpr int kQuestsPerStage = 5;

/// The quest in a row of a tab, or 0 for a row that the tab does not have.
int StageQuestId(int stage, int row);

/// The rows that these lists are sized for, whichever tab is open: the unlocked quests of the first two.
int GetQuestNodeCount();

}  // namespace hexfront
