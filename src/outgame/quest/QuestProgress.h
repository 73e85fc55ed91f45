#pragma once

// How far the player has come, as the quest lists need to know it.
namespace hexfront {

struct QuestGroupRow;
struct QuestRow;

bool IsQuestCleared(int questId);

/// Null unless the quest exists and the one that it waits for is cleared.
const QuestRow* UnlockedQuest(int questId);

/// How many of the group's quests are unlocked, counted from its first up to one that is not.
int UnlockedCount(const QuestGroupRow& group);

}  // namespace hexfront
