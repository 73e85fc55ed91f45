/*
 * Turns tab rows into fixed quest ids and counts the unlocked quests among ids 1 to 10.
 */
#include "outgame/quest/StageRows.h"

#include "outgame/quest/QuestProgress.h"

namespace hexfront {

int StageQuestId(int stage, int row) {
    // Tab 1, row 2 gives 1 * 5 + 2 + 1 = 8.
    return row >= 0 && row < kQuestsPerStage ? stage * kQuestsPerStage + row + 1 : 0;
}

int GetQuestNodeCount() {
    int count = 0;
    for (int id = 1; id <= 2 * kQuestsPerStage; ++id) {
        if (UnlockedQuest(id) != nullptr) ++count;
    }
    return count;
}

}  // namespace hexfront
