/*
 * Shows a group's picture by loading its sprite asynchronously, and finds the group first when
 * given a quest.
 */
#include "outgame/quest/QuestPicture.h"

#include "assets/StreamingAssetManager.h"
#include "data/Bounded.h"
#include "data/LocalDBAccesser.h"

namespace hexfront {

void QuestPicture::ShowGroup(int groupId) {
    const std::string* name = ElementAt(m_pictures, groupId);
    // A group without a picture name leaves the current picture in place.
    if (name == nullptr) return;
    m_groupId = groupId;
    const auto show = [this, groupId](SpritePtr picture) {
        // Loads may finish out of order: if group 3 is requested after group 2, a late sprite for
        // 2 is dropped.
        if (groupId == m_groupId) m_image->SetSprite(std::move(picture));
    };
    StreamingAssetManager::GetInstance()->LoadOtherSprite(*name, {this, show});
}

void QuestPicture::ShowQuest(int questId) {
    // Stops at the first id without a row, so group ids must run from 0 without gaps.
    for (int id = 0; const QuestGroupRow* group = LocalDBAccesser::GetInstance()->GetQuestGroup(id); ++id) {
        if (std::ranges::count(group->QuestIds, questId) > 0) return ShowGroup(id);
    }
    ShowGroup(0);
}

}  // namespace hexfront
