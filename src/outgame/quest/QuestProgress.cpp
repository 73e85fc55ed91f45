/*
 * Derives what is unlocked from the player's clear flags and the quest tables, keeping no state of
 * its own.
 */
#include "outgame/quest/QuestProgress.h"

#include <algorithm>

#include "data/LocalDBAccesser.h"
#include "player/ConnectionManager.h"

namespace hexfront {

bool IsQuestCleared(int questId) {
    return ConnectionManager::GetInstance()->GetQuestFlag(questId);
}

const QuestRow* UnlockedQuest(int questId) {
    const QuestRow* quest = LocalDBAccesser::GetInstance()->GetQuestData(questId);
    // A TriggerId of 0 means that the quest waits for no other.
    return quest != nullptr && (quest->TriggerId == 0 || IsQuestCleared(quest->TriggerId)) ? quest : nullptr;
}

int UnlockedCount(const QuestGroupRow& group) {
    // Finds the first id that maps to null: if only the third of four is locked, the count is 2.
    const auto locked = std::ranges::find(group.QuestIds, nullptr, UnlockedQuest);
    return static_cast<int>(locked - group.QuestIds.begin());
}

}  // namespace hexfront
